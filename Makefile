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
# Strict checks of C strings everywhere but inside the libraries that cmake/address-suppressions.txt
# names, which a real X display reaches (app.starts_on_display).
export ASAN_OPTIONS := suppressions=$(CURDIR)/cmake/address-suppressions.txt:detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS := suppressions=$(CURDIR)/cmake/leak-suppressions.txt:print_suppressions=0
endif

.PHONY: all deps configure build run test check bench package fuzz windows windows-bench clean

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
	scripts/with-virtual-display $(BUILD_DIR)/bench/orvane_keystroke_bench
	$(BUILD_DIR)/bench/orvane_cli_bench
	$(BUILD_DIR)/bench/orvane_book_bench
	scripts/with-virtual-display $(BUILD_DIR)/bench/orvane_window_startup \
	  "Empty window" $(BUILD_DIR)/bench/orvane_empty_window Orvane $(BUILD_DIR)/app/orvane
	scripts/with-virtual-display $(BUILD_DIR)/bench/orvane_profile_bench
	scripts/with-virtual-display $(BUILD_DIR)/bench/orvane_people_bench

# Each libFuzzer target for FUZZ_SECONDS, built with clang in a folder of its own.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DORVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@MAKEFLAGS= cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# Orvane built for 64-bit Windows with MinGW-w64: the window, orvane-cli, their tests (run under
# Wine, orvane-cli.exe compared byte for byte with this build's orvane-cli), the installer and the
# portable zip. ICU, SQLite and Qt are built for Windows from Debian's source packages once and
# kept in WINDOWS_CACHE, where any checkout on this machine finds them again. ICU's data is only
# what transliteration and the character properties need (5.4 MB of its 31 MB), which both
# programs carry: each spells names typed in other scripts.
WINDOWS_DIR ?= build-windows
WINDOWS_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/orvane
WINDOWS_ICU = $(WINDOWS_CACHE)/icu-mingw-translit
WINDOWS_SQLITE = $(WINDOWS_CACHE)/sqlite-mingw
windows: build
	@scripts/install-deps windows
	ICU_MINGW_DATA=translit scripts/build-icu-mingw $(WINDOWS_ICU)
	scripts/build-sqlite-mingw $(WINDOWS_SQLITE)
	scripts/build-qt-mingw $(WINDOWS_CACHE) >/dev/null
	@cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  "-DORVANE_WINDOWS_PREFIX=$(WINDOWS_ICU);$(WINDOWS_SQLITE);$$(scripts/build-qt-mingw --prefix $(WINDOWS_CACHE))" \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	  -DCMAKE_BUILD_TYPE=Release -DORVANE_COMPARE_WITH=$(CURDIR)/$(BUILD_DIR)/cli/orvane-cli >/dev/null
	@MAKEFLAGS= cmake --build $(WINDOWS_DIR) -j $(JOBS)
	@# The tests run in a Wine prefix of the build's own, on a virtual display with a window
	@# manager (the window's tests need a desktop), with one Wine server for them all.
	scripts/wine-prefix $(WINDOWS_DIR)/wine
	cd $(WINDOWS_DIR) && WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine ../scripts/with-virtual-display \
	  ../scripts/with-window-manager ../scripts/wine-server keep ctest --output-on-failure -j $(JOBS)

# orvane.exe's start-up under Wine, to its window mapped on a virtual display, against an empty
# window built the same way.
windows-bench: windows
	WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine scripts/with-virtual-display $(BUILD_DIR)/bench/orvane_window_startup \
	  --via scripts/wine "Empty window" $(WINDOWS_DIR)/bin/orvane_empty_window.exe \
	  Orvane $(WINDOWS_DIR)/bin/orvane.exe

package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf build build-sanitize build-fuzz build-windows
