# Wraps the CMake presets (CMakePresets.json), CTest and the helper scripts;
# all build logic lives in CMake. Each build is one preset, which a developer
# with only CMake runs as `cmake --workflow --preset NAME` (configure, build,
# and where it has suites, test); the targets here first install what the
# build needs, then run the same presets.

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
# the release's.
PACKAGE_DIR  ?= build-package
ARM64_DIR    ?= build-arm64
RELEASE_DIR  ?= build-release
DIST_DIR     ?= dist
WEB_PORT     ?= 8000
FUZZ_SECONDS ?= 60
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

.PHONY: all build run test test-plain test-sanitize test-windows test-web test-differential test-arm64 test-cross test-wasm windows web serve-web differential differential-tools differential-extended result-lines package check-package bench bench-web fuzz clean

all: build

build:
	scripts/install-deps build run
	$(call configure-and-build,linux)

run: build
	$(BUILD_DIR)/app/kalmur

test: test-plain test-sanitize test-windows test-differential test-arm64 test-web test-cross test-wasm

test-plain:
	scripts/install-deps build run test package
	$(WORKFLOW) linux

test-sanitize:
	scripts/install-deps build run test
	$(WORKFLOW) sanitize

# The Windows program and its installer, cross-built with MinGW-w64; its
# suites run under Wine.
windows:
	scripts/install-deps windows
	$(call configure-and-build,windows)

test-windows:
	scripts/install-deps windows
	$(WORKFLOW) windows

# The site, built with Debian's emscripten into $(WEB_DIR)/site.
web:
	scripts/install-deps web
	$(WORKFLOW) web

# The site on this machine only, for trying it out.
serve-web: web
	@echo "The calculator: http://127.0.0.1:$(WEB_PORT)/"
	/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory $(WEB_DIR)/site $(WEB_PORT)

$(WEB_TEST_PACKAGES): $(WEB_TESTS)/package-lock.json
	scripts/install-deps web-test
	cd $(WEB_TESTS) && npm ci --no-audit --no-fund

# The page in Debian's Chromium and Firefox ESR, headless.
test-web: web $(WEB_TEST_PACKAGES)
	cmake --build --preset web --target page_test_programs
	node $(WEB_TESTS)/run.mjs $(WEB_DIR)/site

# This machine's result_lines: the reference of every differential run.
REFERENCE_RESULT_LINES := $(BUILD_DIR)/tools/result_lines/result_lines
# The result lines of the Linux and the Windows build, compared byte for
# byte over random and edge entry texts.
RESULT_LINES := tools/differential/run-differential $(REFERENCE_RESULT_LINES) \
  $(WINDOWS_DIR)/tools/result_lines/result_lines.exe

test-differential: differential-tools
	WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine-prefix $(RESULT_LINES) $(TEST_PAIRS)

differential: differential-tools
	WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine-prefix $(RESULT_LINES) $(DIFFERENTIAL_PAIRS)

differential-tools: result-lines
	scripts/install-deps windows
	$(call configure-and-build,windows,--target result_lines)

# The calculation's own 64-bit-significand arithmetic against the x87 unit,
# bit for bit, over $(EXTENDED_CASES) random and edge cases per operation.
differential-extended:
	scripts/install-deps build test
	$(call configure-and-build,linux,--target extended_differential_tests)
	KALMUR_EXTENDED_CASES=$(EXTENDED_CASES) $(BUILD_DIR)/tests/calc/extended_differential_tests

result-lines:
	scripts/install-deps build
	$(call configure-and-build,linux,--target result_lines)

# Each processor's suites under qemu-user, then the result lines of all six
# against this machine's, over the same entry pairs.
test-cross: result-lines
	scripts/install-deps cross
	for arch in $(CROSS_ARCHITECTURES); do $(WORKFLOW) $$arch || exit 1; done
	tools/differential/run-differential $(REFERENCE_RESULT_LINES) $(TEST_PAIRS) 7 \
	  $(foreach arch,$(CROSS_ARCHITECTURES),-- $(call emulated-result-lines,$(CROSS_DIR)/$(arch)))

# The same for WebAssembly, built with Debian's emscripten and run by node.
test-wasm: result-lines
	scripts/install-deps wasm
	$(WORKFLOW) wasm
	tools/differential/run-differential $(REFERENCE_RESULT_LINES) $(TEST_PAIRS) 7 \
	  -- $(call emulated-result-lines,$(WASM_DIR))

# The Debian package, built from debian/ by dpkg-buildpackage in a copy of
# the checkout under $(PACKAGE_DIR) (its tests run unless
# DEB_BUILD_OPTIONS has nocheck), and copied here for
# `apt-get install ./kalmur_*.deb`.
package: export DEB_BUILD_OPTIONS ?= parallel=2
package:
	scripts/install-deps package
	rm -f kalmur_*.deb
	packaging/build-package $(PACKAGE_DIR)
	cp $(PACKAGE_DIR)/kalmur_*_amd64.deb .

# The arm64 package, cross-built by dpkg-buildpackage -a arm64 (the binary
# package alone, no tests) in $(ARM64_DIR), and its program run under
# qemu-user through its window with arm64's own libraries.
test-arm64:
	scripts/install-deps test arm64
	tests/packaging/cross_package_test.sh . $(ARM64_DIR) arm64

# The package built twice and compared byte for byte, then its autopkgtest
# run against the first build on this machine.
check-package:
	scripts/install-deps build run test package
	tests/packaging/reproducible_test.sh . $(PACKAGE_DIR)/check
	tests/packaging/autopkgtest_test.sh $(PACKAGE_DIR)/check/first

# The calculation against the C library, then the start-up against a bare
# Qt window, on an X server of the script's own, and on a weston of its own
# against that X server; then kalmur.exe's start-up under Wine against a bare
# Win32 window; and the site (bench-web).
bench: windows bench-web
	scripts/install-deps build run bench
	$(WORKFLOW) bench
	$(BENCH_DIR)/bench/chain_bench
	$(BENCH_DIR)/bench/exponential_bench
	/usr/bin/python3 bench/startup_bench.py $(BENCH_DIR)
	/usr/bin/python3 bench/win32/startup_bench.py $(BENCH_DIR) $(WINDOWS_DIR)

# The site's size as a static host sends it, and its start in Chromium
# against a bare page with the same ten controls.
bench-web: web $(WEB_TEST_PACKAGES)
	node bench/web/page_bench.mjs $(WEB_DIR)/site

fuzz:
	scripts/install-deps build fuzz
	$(WORKFLOW) fuzz
	scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(WINDOWS_DIR) $(PACKAGE_DIR) \
	  $(ARM64_DIR) $(WEB_DIR) $(CROSS_DIR) $(WASM_DIR) $(RELEASE_DIR) $(DIST_DIR)

# Releasing: what a user downloads for the version at the top of
# debian/changelog, in $(DIST_DIR) with its SHA256SUMS, built from the
# commit; two builds give the same bytes (README, Releasing). The arm64
# package, the Windows program and the site that make test built are
# taken as they are.
.PHONY: release check-release

release:
	scripts/install-deps package arm64 windows web
	packaging/release/debian-packages $(RELEASE_DIR)/debian $(ARM64_DIR)
	$(call configure-and-build,windows,--target kalmur_installer)
	$(MAKE) web
	packaging/release/gather-dist $(DIST_DIR) $(RELEASE_DIR)/debian $(ARM64_DIR) $(WINDOWS_DIR) $(WEB_DIR)

# The release made twice, here and in a clone in another folder, later,
# under another time zone, locale and umask, and compared file by file
# (with diffoscope, installed then, where they differ); then what each file
# says its version is, and the package's autopkgtest.
check-release:
	scripts/install-deps build run test package
	tests/packaging/release_reproducible_test.sh . $(DIST_DIR) $(RELEASE_DIR)/check
	tests/packaging/release_version_test.sh $(DIST_DIR)
	tests/packaging/autopkgtest_test.sh $(RELEASE_DIR)/debian
