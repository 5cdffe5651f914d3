# The commands of the README: `make run`, `make test` and `make package`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test package package-test clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

run: build
	$(BUILD)/src/pdh-workbench

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package, built into $(BUILD)/; stale packages go first so that one is left.
package: build
	@rm -f $(BUILD)/pdh-workbench_*.deb
	@cd $(BUILD) && cpack -G DEB

# Installs the package on this machine, starts it headless, checks it and removes it again.
package-test: package
	packaging/smoke-test $(BUILD)/pdh-workbench_*.deb

clean:
	rm -rf $(BUILD)
