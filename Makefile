# Wraps CMake, CTest and the helper scripts; all build logic lives in CMake.

BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR     ?= build-fuzz
BENCH_DIR    ?= build-bench
FUZZ_SECONDS ?= 60
CONFIGURE    := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMUR_BUILD_GUI=ON
CTEST        := ctest --output-on-failure --no-tests=error -j2

.PHONY: all build run test test-plain test-sanitize package bench fuzz clean

all: build

build:
	scripts/install-deps build run
	$(CONFIGURE) -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/app/kalmur

test: test-plain test-sanitize

test-plain:
	scripts/install-deps build run test
	$(CONFIGURE) -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR)
	$(CTEST) --test-dir $(BUILD_DIR)

test-sanitize:
	scripts/install-deps build run test
	$(CONFIGURE) -S . -B $(SANITIZE_DIR) -DKALMUR_SANITIZE=address,undefined
	cmake --build $(SANITIZE_DIR)
	$(CTEST) --test-dir $(SANITIZE_DIR)

# The Debian package, built in $(BUILD_DIR) and copied here for
# `apt-get install ./kalmur_*.deb`.
package:
	scripts/install-deps build run
	$(CONFIGURE) -DKALMUR_BUILD_GUI=ON -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR)
	cd $(BUILD_DIR) && rm -f kalmur_*.deb && cpack -G DEB
	rm -f kalmur_*.deb
	cp $(BUILD_DIR)/kalmur_*.deb .

# The calculation against the C library, then the start-up against a bare
# Qt window, on an X server of the script's own, and on a weston of its own
# against that X server.
bench:
	scripts/install-deps build run bench
	cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALMUR_BUILD_BENCH=ON -DKALMUR_BUILD_TESTS=OFF \
	  -S . -B $(BENCH_DIR)
	cmake --build $(BENCH_DIR)
	$(BENCH_DIR)/bench/calculation_bench
	/usr/bin/python3 bench/startup_bench.py $(BENCH_DIR)

fuzz:
	scripts/install-deps build fuzz
	CXX=clang++ cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALMUR_BUILD_FUZZ=ON \
	  -DKALMUR_BUILD_GUI=OFF -DKALMUR_BUILD_TESTS=OFF -S . -B $(FUZZ_DIR)
	cmake --build $(FUZZ_DIR)
	scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(BENCH_DIR)
