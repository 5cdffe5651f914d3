# The commands of the README: `make run`, `make test` and `make package`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build program run test test-asan bench package package-test clean \
        windows windows-test

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORKBENCH_WERROR=ON >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

# Only the program, not the tests and benchmarks, so that a first start comes quickly.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target pdh-workbench -- --no-print-directory

run: program
	$(BUILD)/src/pdh-workbench

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer, but for
# the real-display tests (label desktop): their reliability under the sanitizers is unproven.
# -O1, as the sanitizers advise: unoptimised, the test's 2,000 shuffles of 2,000,000 draws each
# take minutes on a small machine, too close to Qt Test's five-minute limit per test function.
# tests/sanitizers/run-suite runs a test once more when only LeakSanitizer's own tracer failed.
ASAN_BUILD ?= build-asan
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DWORKBENCH_WERROR=ON \
	  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) -- --no-print-directory
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(CURDIR)/tests/sanitizers/run-suite -j $(JOBS) -LE desktop

# The Debian package, built into $(BUILD)/; stale packages go first so that one is left.
package: build
	@rm -f $(BUILD)/pdh-workbench_*.deb
	@cd $(BUILD) && cpack -G DEB

# Installs the package on this machine, starts it headless, checks it and removes it again.
package-test: package
	packaging/smoke-test $(BUILD)/pdh-workbench_*.deb

# Every benchmark headless, one table of figures against baselines of the same run.
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks -- --no-print-directory
	@bench/run $(BUILD)

# For Windows, cross-built against Qt for Windows (scripts/build-qt-windows builds it once):
# the portable folder, its .zip and the installer, in $(WINDOWS_BUILD)/.
WINDOWS_BUILD ?= build-windows
windows: deps
	@qt=$$(scripts/build-qt-windows) && \
	  cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DWORKBENCH_WERROR=ON \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/windows/mingw-toolchain.cmake \
	    -DCMAKE_PREFIX_PATH=$$qt -DQT_HOST_PATH=/usr \
	    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cmake --build $(WINDOWS_BUILD) --target windows_package

# The Windows build's tests under Wine, headless; then the packaged program on a virtual X
# display with Windows's own platform plugin, a screenshot of each page into
# $(WINDOWS_BUILD)/screens/, and its installer installed, started and removed again.
windows-test: windows
	cd $(WINDOWS_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	packaging/windows/smoke-test $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WINDOWS_BUILD)
