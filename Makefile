# Orvane: `make run` and `make test` do the whole set-up on a fresh Debian 12 machine.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

# make test SANITIZE=1: everything built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in a build folder of its own, and the whole suite run on it.
ifeq ($(SANITIZE),1)
BUILD_DIR := build-sanitize
BUILD_TYPE := RelWithDebInfo
CMAKE_FLAGS += -DORVANE_SANITIZE=ON
export ASAN_OPTIONS := detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS := suppressions=$(CURDIR)/cmake/leak-suppressions.txt:print_suppressions=0
endif

.PHONY: all deps configure build run test check bench package fuzz windows clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DORVANE_BUILD_TESTS=ON -DORVANE_BUILD_BENCH=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@MAKEFLAGS= cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/app/orvane

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The quick loop while developing: every test but the expensive stress runs.
check: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -LE stress

bench: build
	$(BUILD_DIR)/bench/orvane_engine_bench
	$(BUILD_DIR)/bench/orvane_transliteration_bench
	$(BUILD_DIR)/bench/orvane_keystroke_bench
	$(BUILD_DIR)/bench/orvane_cli_bench

# Each libFuzzer target for FUZZ_SECONDS, built with clang in a folder of its own.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DORVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@MAKEFLAGS= cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# The engine, orvane-cli and their tests built for 64-bit Windows with MinGW-w64 and run under Wine,
# with ICU built for Windows from Debian's sources, and orvane-cli.exe compared byte for byte with
# this build's orvane-cli.
WINDOWS_DIR ?= build-windows
WINDOWS_ICU ?= $(CURDIR)/build-windows-icu
windows: build
	@scripts/install-deps windows
	scripts/build-icu-mingw $(WINDOWS_ICU)
	@cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DORVANE_WINDOWS_PREFIX=$(WINDOWS_ICU) -DORVANE_WINDOW=OFF -DORVANE_BUILD_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=Release -DORVANE_COMPARE_WITH=$(CURDIR)/$(BUILD_DIR)/cli/orvane-cli >/dev/null
	@MAKEFLAGS= cmake --build $(WINDOWS_DIR) -j $(JOBS)
	cd $(WINDOWS_DIR) && ctest --output-on-failure -j $(JOBS)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf build build-sanitize build-fuzz build-windows build-windows-icu
