# Wraps the CMake presets (CMakePresets.json), CTest and the helper scripts;
# all build logic lives in CMake. Each build is one preset, which a developer
# with only CMake runs as `cmake --workflow --preset NAME` (configure, build,
# and where it has suites, test); the targets here first install what the
# build needs, then run the same presets.

# Builds and test runs take one job per processor unless
# CMAKE_BUILD_PARALLEL_LEVEL or CTEST_PARALLEL_LEVEL say otherwise; CMake,
# CTest and packaging/build-package (for dpkg-buildpackage) read them.
JOBS := $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(JOBS)
export CTEST_PARALLEL_LEVEL ?= $(JOBS)

# The presets' binary folders.
BUILD_DIR    := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR     := build-fuzz
BENCH_DIR    := build-bench
WINDOWS_DIR  := build-windows
WEB_DIR      := build-web
CROSS_DIR    := build-cross
WASM_DIR     := build-wasm
# The Debian packages' folders (dpkg-buildpackage, not CMake presets), and
# the release's. The release's amd64 package is built where the linux
# preset's package suite builds it (tests/packaging/CMakeLists.txt), which
# leaves it there for the release.
DEBIAN_DIR   := $(BUILD_DIR)/debian-package
PACKAGE_DIR  ?= build-package
ARM64_DIR    ?= build-arm64
RELEASE_DIR  ?= build-release
DIST_DIR     ?= dist
WEB_PORT     ?= 8000
FUZZ_SECONDS ?= 60
# The fuzzing in make test, long enough to show that the target still runs.
FUZZ_TEST_SECONDS ?= 10
# Entry pairs through both builds: in make test, and in make differential.
TEST_PAIRS         ?= 1000000
DIFFERENTIAL_PAIRS ?= 10000000
# Cases per operation of the 64-bit-significand type against the x87 unit
# in make differential-extended (make test runs 10^6).
EXTENDED_CASES     ?= 100000000
# Configure, build and test (where the preset has suites) one preset; or
# configure and build it only.
WORKFLOW     := cmake --workflow --preset
configure-and-build = cmake --preset $(1) && cmake --build --preset $(1) $(2)
# Debian's other processors, one preset each (cmake/toolchains/ names the
# compiler and the qemu-user program that runs its programs).
CROSS_ARCHITECTURES := aarch64 armhf i686 ppc64el s390x riscv64
# The browser build's site is $(WEB_DIR)/site; the browser tests and
# benchmark drive it with the npm packages pinned in
# tests/web/package-lock.json.
WEB_TESTS := tests/web
WEB_TEST_PACKAGES := $(WEB_TESTS)/node_modules/.package-lock.json
# A cross build's result_lines run through that build's emulator.
emulated-result-lines = $(1)/tools/result_lines/result_lines-emulated

.PHONY: all help build run test test-deps test-quick test-plain test-sanitize test-fuzz test-bench test-windows test-web test-differential test-arm64 test-cross test-wasm windows web serve-web differential differential-tools differential-extended result-lines package check-package bench bench-web fuzz clean

all: build ## the Qt program, as build

# Each target and its line: the text after "##" on the target's own line.
help: ## this list
	@sed -n 's/^\([a-z][a-z0-9-]*\):.*## /\1\t/p' $(MAKEFILE_LIST) | expand -t 24

build: ## the Qt program, in build/
	scripts/install-deps build run
	$(call configure-and-build,linux)

run: build ## builds and starts the Qt program
	$(BUILD_DIR)/app/kalmur

# What the Linux build's suites need besides what it compiles with: test-plain
# installs it once the build is there.
PLAIN_SUITE_DEPS := build run test package lint

# Every build and all its suites; CI runs it, then check-release.
test: test-deps test-plain test-sanitize test-fuzz test-bench test-windows test-differential test-arm64 test-web test-cross test-wasm ## every build and all its suites

# make test's packages: what the Linux build compiles with first, then in
# the background while it compiles what its suites need, then the other
# targets', one target's at a time in the order they come (their own
# install-deps wait for it and install whatever it left out): on a bare
# machine apt's minutes pass beside the first builds rather than before
# each target. Between two installs the package suite's apt gets its turn.
test-deps:
	scripts/install-deps build
	scripts/install-deps --background $(BUILD_DIR)/install-deps.log $(PLAIN_SUITE_DEPS) \
	  -- fuzz -- bench -- windows -- arm64 -- web web-test -- cross -- wasm

test-plain: ## the Linux build and its suites: unit, e2e, package and lint
	scripts/install-deps build
	$(call configure-and-build,linux)
	scripts/install-deps $(PLAIN_SUITE_DEPS)
	ctest --preset linux

# The loop while working on the code: the Linux build and its in-process
# suites alone (the label unit), a minute or two once built.
test-quick: ## the Linux build and its in-process suites alone (label unit)
	scripts/install-deps build run test
	$(WORKFLOW) quick

test-sanitize: ## the Linux build under ASan and UBSan, and its suites
	scripts/install-deps build run test
	$(WORKFLOW) sanitize

# The fuzz target and the benchmarks kept building, so that neither breaks
# unseen: the fuzzer runs its seeds, then fuzzes briefly from them in a
# corpus of its own; the benchmarks are built, not timed (make fuzz and
# make bench run them at length).
test-fuzz: ## the fuzz target built, its seeds replayed, then fuzzed briefly
	scripts/install-deps fuzz
	$(WORKFLOW) fuzz
	rm -rf $(FUZZ_DIR)/test-corpus
	scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_TEST_SECONDS) $(FUZZ_DIR)/test-corpus

test-bench: ## the benchmarks built, not timed
	scripts/install-deps bench
	$(WORKFLOW) bench

# The Windows program and its installer, cross-built with MinGW-w64; its
# suites run under Wine.
windows: ## kalmur.exe and its installer, cross-built with MinGW-w64
	scripts/install-deps windows
	$(call configure-and-build,windows)

test-windows: ## the Windows build and its suites, under Wine
	scripts/install-deps windows
	$(WORKFLOW) windows

# The site, built with Debian's emscripten into $(WEB_DIR)/site.
web: ## the site, in build-web/site/
	scripts/install-deps web
	$(WORKFLOW) web

# The site on this machine only, for trying it out.
serve-web: web ## the site on this machine, at http://127.0.0.1:WEB_PORT/ (8000)
	@echo "The calculator: http://127.0.0.1:$(WEB_PORT)/"
	/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory $(WEB_DIR)/site $(WEB_PORT)

$(WEB_TEST_PACKAGES): $(WEB_TESTS)/package-lock.json
	scripts/install-deps web-test
	cd $(WEB_TESTS) && npm ci --no-audit --no-fund

# The page in Debian's Chromium and Firefox ESR, headless, and in WebKitGTK
# on an Xvfb; and the widget layer's table of cases in a page of its own.
test-web: web $(WEB_TEST_PACKAGES) ## the page in Chromium, Firefox ESR and WebKitGTK
	cmake --build --preset web --target widget_contract_page page_test_programs
	node $(WEB_TESTS)/run.mjs $(WEB_DIR)/site

# This machine's result_lines: the reference of every differential run.
REFERENCE_RESULT_LINES := $(BUILD_DIR)/tools/result_lines/result_lines
# The result lines of the Linux and the Windows build, compared byte for
# byte over random and edge entry texts.
RESULT_LINES := tools/differential/run-differential $(REFERENCE_RESULT_LINES) \
  $(WINDOWS_DIR)/tools/result_lines/result_lines.exe

test-differential: differential-tools ## the Linux and Windows result lines over TEST_PAIRS entry pairs
	WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine-prefix $(RESULT_LINES) $(TEST_PAIRS)

differential: differential-tools ## the same over DIFFERENTIAL_PAIRS (10^7) entry pairs
	WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine-prefix $(RESULT_LINES) $(DIFFERENTIAL_PAIRS)

differential-tools: result-lines ## result_lines for Linux and for Windows
	scripts/install-deps windows
	$(call configure-and-build,windows,--target result_lines)

# The calculation's own 64-bit-significand arithmetic against the x87 unit,
# bit for bit, over $(EXTENDED_CASES) random and edge cases per operation.
differential-extended: ## the 64-bit-significand arithmetic against the x87 unit
	scripts/install-deps build test
	$(call configure-and-build,linux,--target extended_differential_tests)
	KALMUR_EXTENDED_CASES=$(EXTENDED_CASES) $(BUILD_DIR)/tests/calc/extended_differential_tests

result-lines: ## this machine's result_lines, every differential run's reference
	scripts/install-deps build
	$(call configure-and-build,linux,--target result_lines)

# Each processor's suites under qemu-user, then the result lines of all six
# against this machine's, over the same entry pairs.
test-cross: result-lines ## the six other processors' suites under qemu-user, and their result lines
	scripts/install-deps cross
	for arch in $(CROSS_ARCHITECTURES); do $(WORKFLOW) $$arch || exit 1; done
	tools/differential/run-differential $(REFERENCE_RESULT_LINES) $(TEST_PAIRS) 7 \
	  $(foreach arch,$(CROSS_ARCHITECTURES),-- $(call emulated-result-lines,$(CROSS_DIR)/$(arch)))

# The same for WebAssembly, built with Debian's emscripten and run by node.
test-wasm: result-lines ## the WebAssembly build's suites under node, and its result lines
	scripts/install-deps wasm
	$(WORKFLOW) wasm
	tools/differential/run-differential $(REFERENCE_RESULT_LINES) $(TEST_PAIRS) 7 \
	  -- $(call emulated-result-lines,$(WASM_DIR))

# The Debian package, built from debian/ by dpkg-buildpackage in a copy of
# the checkout under $(PACKAGE_DIR) (its tests run unless
# DEB_BUILD_OPTIONS has nocheck), and copied here for
# `apt-get install ./kalmur_*.deb`.
package: ## the Debian package, built in build-package/ and copied here
	scripts/install-deps package
	rm -f kalmur_*.deb
	packaging/build-package $(PACKAGE_DIR)
	cp $(PACKAGE_DIR)/kalmur_*_$$(dpkg --print-architecture).deb .

# The arm64 package, cross-built by dpkg-buildpackage -a arm64 (the binary
# package alone, no tests) in $(ARM64_DIR), and its program run under
# qemu-user through its window with arm64's own libraries.
test-arm64: ## the arm64 package, cross-built, its program run under qemu-user
	scripts/install-deps test arm64
	tests/packaging/cross_package_test.sh . $(ARM64_DIR) arm64

# The package built twice and compared byte for byte, then its autopkgtest
# run against the first build on this machine.
check-package: ## the package built twice and compared, then its autopkgtest
	scripts/install-deps build run test package
	tests/packaging/reproducible_test.sh . $(PACKAGE_DIR)/check
	tests/packaging/autopkgtest_test.sh $(PACKAGE_DIR)/check/first

# The calculation against the C library, then the start-up against a bare
# Qt window, on an X server of the script's own, and on a weston of its own
# against that X server; then kalmur.exe's start-up under Wine against a bare
# Win32 window; and the site (bench-web).
bench: windows bench-web ## the benchmarks: the calculation, the start on X11, Wayland, Wine and the web
	scripts/install-deps build run bench
	$(WORKFLOW) bench
	$(BENCH_DIR)/bench/chain_bench
	$(BENCH_DIR)/bench/exponential_bench
	/usr/bin/python3 bench/startup_bench.py $(BENCH_DIR)
	/usr/bin/python3 bench/win32/startup_bench.py $(BENCH_DIR) $(WINDOWS_DIR)

# The site's size as a static host sends it, and its start in Chromium
# against a bare page with the same ten controls.
bench-web: web $(WEB_TEST_PACKAGES) ## the site's size and its start in Chromium
	node bench/web/page_bench.mjs $(WEB_DIR)/site

fuzz: ## the calculation's fuzz target, for FUZZ_SECONDS (60) seconds
	scripts/install-deps build fuzz
	$(WORKFLOW) fuzz
	scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

clean: ## removes every build folder, package and release
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(WINDOWS_DIR) $(PACKAGE_DIR) \
	  $(ARM64_DIR) $(WEB_DIR) $(CROSS_DIR) $(WASM_DIR) $(RELEASE_DIR) $(DIST_DIR)

# Releasing: what a user downloads for the version at the top of
# debian/changelog, in $(DIST_DIR) with its SHA256SUMS, built from the
# commit; two builds give the same bytes (docs/releasing.md). The amd64 and
# arm64 packages, the Windows program and the site that make test built are
# taken as they are.
.PHONY: release check-release

release: ## what a user downloads, in dist/ with SHA256SUMS
	scripts/install-deps package arm64 windows web
	packaging/release/debian-packages $(DEBIAN_DIR) $(ARM64_DIR)
	$(call configure-and-build,windows,--target kalmur_installer)
	$(MAKE) web
	packaging/release/gather-dist $(DIST_DIR) $(DEBIAN_DIR) $(ARM64_DIR) $(WINDOWS_DIR) $(WEB_DIR)

# The release made twice, here and in a clone in another folder, later,
# under another time zone, locale and umask, and compared file by file
# (with diffoscope, installed then, where they differ). While the second is
# made, the first is checked (tests/packaging/release_checks.sh): what each
# file says its version is, the package's autopkgtest, and the upgrade from
# the previous release on Debian and on Windows (under Wine).
check-release: ## the release made twice and compared, its versions, autopkgtest, upgrades
	scripts/install-deps build run test package windows
	tests/packaging/release_reproducible_test.sh . $(DIST_DIR) $(RELEASE_DIR)/check -- \
	  tests/packaging/release_checks.sh $(DIST_DIR) $(DEBIAN_DIR) $(RELEASE_DIR)/previous
