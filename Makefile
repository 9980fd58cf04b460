# Wraps CMake, CTest and the helper scripts; all build logic lives in CMake.

BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR     ?= build-fuzz
BENCH_DIR    ?= build-bench
PACKAGE_DIR  ?= build-package
WINDOWS_DIR  ?= build-windows
WEB_DIR      ?= build-web
WEB_PORT     ?= 8000
ARM64_DIR    ?= build-arm64
CROSS_DIR    ?= build-cross
WASM_DIR     ?= build-wasm
FUZZ_SECONDS ?= 60
# Entry pairs through both builds: in make test, and in make differential.
TEST_PAIRS         ?= 1000000
DIFFERENTIAL_PAIRS ?= 10000000
# Cases per operation of the 64-bit-significand type against the x87 unit
# in make differential-extended (make test runs 10^6).
EXTENDED_CASES     ?= 100000000
CONFIGURE    := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMUR_BUILD_GUI=ON
CTEST        := ctest --output-on-failure --no-tests=error -j2
# The Windows program, cross-built with MinGW-w64; its tests run under Wine.
CONFIGURE_WINDOWS := cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
# The calculation and the layer's core without the window, for other
# processors and for WebAssembly: only their suites and result_lines.
CONFIGURE_GUILESS := cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALMUR_BUILD_GUI=OFF
# Debian's other processors, by toolchain file (cmake/toolchains/), and the
# qemu-user program that runs each one's programs.
CROSS_ARCHITECTURES := aarch64 armhf i686 ppc64el s390x riscv64
QEMU_aarch64 := qemu-aarch64
QEMU_armhf   := qemu-arm
QEMU_i686    := qemu-i386
QEMU_ppc64el := qemu-ppc64le
QEMU_s390x   := qemu-s390x
QEMU_riscv64 := qemu-riscv64
# The browser build with Debian's emscripten, whose JavaScript steps need
# Debian's acorn when the node on PATH is not Debian's. Its site is
# $(WEB_DIR)/site; the browser tests and benchmark drive it with the npm
# packages pinned in tests/web/package-lock.json. Release, not MinSizeRel:
# with Asyncify's instrumentation the module comes out smaller at -O3.
WITH_EMSCRIPTEN := NODE_PATH=/usr/share/nodejs
CONFIGURE_WEB := $(WITH_EMSCRIPTEN) emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKALMUR_BUILD_GUI=ON -DKALMUR_BUILD_TESTS=OFF
WEB_TESTS := tests/web
WEB_TEST_PACKAGES := $(WEB_TESTS)/node_modules/.package-lock.json

.PHONY: all build run test test-plain test-sanitize test-windows test-web test-differential test-arm64 test-cross test-wasm windows web serve-web differential differential-tools differential-extended result-lines package check-package bench bench-web fuzz clean

all: build

build:
	scripts/install-deps build run
	$(CONFIGURE) -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/app/kalmur

test: test-plain test-sanitize test-windows test-differential test-arm64 test-web test-cross test-wasm

test-plain:
	scripts/install-deps build run test package
	$(CONFIGURE) -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR)
	$(CTEST) --test-dir $(BUILD_DIR)

test-sanitize:
	scripts/install-deps build run test
	$(CONFIGURE) -S . -B $(SANITIZE_DIR) -DKALMUR_SANITIZE=address,undefined
	cmake --build $(SANITIZE_DIR)
	$(CTEST) --test-dir $(SANITIZE_DIR)

windows:
	scripts/install-deps windows
	$(CONFIGURE_WINDOWS) -S . -B $(WINDOWS_DIR)
	cmake --build $(WINDOWS_DIR)

test-windows: windows
	$(CTEST) --test-dir $(WINDOWS_DIR)

web:
	scripts/install-deps web
	$(CONFIGURE_WEB) -S . -B $(WEB_DIR)
	$(WITH_EMSCRIPTEN) cmake --build $(WEB_DIR)

# The site on this machine only, for trying it out.
serve-web: web
	@echo "The calculator: http://127.0.0.1:$(WEB_PORT)/"
	/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory $(WEB_DIR)/site $(WEB_PORT)

$(WEB_TEST_PACKAGES): $(WEB_TESTS)/package-lock.json
	scripts/install-deps web-test
	cd $(WEB_TESTS) && npm ci --no-audit --no-fund

# The page in Debian's Chromium and Firefox ESR, headless.
test-web: web $(WEB_TEST_PACKAGES)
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
	$(CONFIGURE_WINDOWS) -S . -B $(WINDOWS_DIR)
	cmake --build $(WINDOWS_DIR) --target result_lines

# The calculation's own 64-bit-significand arithmetic against the x87 unit,
# bit for bit, over $(EXTENDED_CASES) random and edge cases per operation.
differential-extended:
	scripts/install-deps build test
	$(CONFIGURE) -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) --target extended_differential_tests
	KALMUR_EXTENDED_CASES=$(EXTENDED_CASES) $(BUILD_DIR)/tests/calc/extended_differential_tests

result-lines:
	scripts/install-deps build
	$(CONFIGURE) -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) --target result_lines

# Each processor's suites under qemu-user, then the result lines of all six
# against this machine's, over the same entry pairs.
test-cross: result-lines
	scripts/install-deps cross
	for arch in $(CROSS_ARCHITECTURES); do \
	  $(CONFIGURE_GUILESS) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/$$arch.cmake \
	    -S . -B $(CROSS_DIR)/$$arch && \
	  cmake --build $(CROSS_DIR)/$$arch --parallel 2 && \
	  $(CTEST) --test-dir $(CROSS_DIR)/$$arch || exit 1; \
	done
	tools/differential/run-differential $(REFERENCE_RESULT_LINES) $(TEST_PAIRS) 7 \
	  $(foreach arch,$(CROSS_ARCHITECTURES),\
	    -- $(QEMU_$(arch)) $(CROSS_DIR)/$(arch)/tools/result_lines/result_lines)

# The same for WebAssembly, built with Debian's emscripten and run by node.
test-wasm: result-lines
	scripts/install-deps wasm
	$(WITH_EMSCRIPTEN) emcmake $(CONFIGURE_GUILESS) -S . -B $(WASM_DIR)
	$(WITH_EMSCRIPTEN) cmake --build $(WASM_DIR) --parallel 2
	$(CTEST) --test-dir $(WASM_DIR)
	tools/differential/run-differential $(REFERENCE_RESULT_LINES) $(TEST_PAIRS) 7 \
	  -- node $(WASM_DIR)/tools/result_lines/result_lines.js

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
	cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALMUR_BUILD_BENCH=ON -DKALMUR_BUILD_TESTS=OFF \
	  -S . -B $(BENCH_DIR)
	cmake --build $(BENCH_DIR)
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
	CXX=clang++ cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMUR_BUILD_FUZZ=ON \
	  -DKALMUR_BUILD_GUI=OFF -DKALMUR_BUILD_TESTS=OFF -S . -B $(FUZZ_DIR)
	cmake --build $(FUZZ_DIR) --target calculation_fuzz
	scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR) $(WINDOWS_DIR) $(PACKAGE_DIR) \
	  $(ARM64_DIR) $(WEB_DIR) $(CROSS_DIR) $(WASM_DIR)

# Releasing: what a user downloads for the version at the top of
# debian/changelog, in $(DIST_DIR) with its SHA256SUMS, built from the
# commit; two builds give the same bytes (README, Releasing). The arm64
# package, the Windows program and the site that make test built are
# taken as they are.
DIST_DIR    ?= dist
RELEASE_DIR ?= build-release
.PHONY: release check-release clean-release

release:
	scripts/install-deps package arm64 windows web
	packaging/release/debian-packages $(RELEASE_DIR)/debian $(ARM64_DIR)
	$(CONFIGURE_WINDOWS) -S . -B $(WINDOWS_DIR)
	cmake --build $(WINDOWS_DIR) --target kalmur_installer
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

clean: clean-release
clean-release:
	rm -rf $(RELEASE_DIR) $(DIST_DIR)
