# Kordat — the two commands of the README:
#   make run    installs what is missing, builds, runs the main job
#   make test   the same set-up, then every test
#   make package   the Debian package; make install PREFIX=... installs
# Options: SANITIZE=1 (ASan + UBSan build in build-asan/), BUILD_TYPE=Debug|Release|RelWithDebInfo

SANITIZE   ?= 0
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_EXTRA := -DKORDAT_SANITIZE=ON -DKORDAT_BENCH=OFF
else
BUILD_DIR ?= build
CMAKE_EXTRA :=
endif

FUZZ_DIR   ?= build-fuzz
FUZZ_TIME  ?= 60
FUZZ_TARGET ?= plan_file

PREFIX     ?= /usr/local

.PHONY: all deps configure build test run bench fuzz soak core package install clean

all: build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_EXTRA)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	./scripts/main-job $(BUILD_DIR)

# The Debian package $(BUILD_DIR)/kordat_<version>-1_<arch>.deb (CPack).
package: build
	cd $(BUILD_DIR) && cpack

# Installs the built programs under PREFIX (DESTDIR is honoured).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Benchmarks are not part of `make test`.
bench: build
	./scripts/run-benchmarks $(BUILD_DIR)

# A long soak of the desktop program: STEPS random user actions from SEED; a
# failure prints the shortest action sequence that still fails.
SEED  ?= 20261213
STEPS ?= 200000
soak: build
	cmake --build $(BUILD_DIR) --target kordat_soak -j $(JOBS)
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen KORDAT_SOAK_SEED=$(SEED) KORDAT_SOAK_STEPS=$(STEPS) \
		./tests/kordat_soak --gtest_filter='Soak.*'

# libFuzzer run of one input reader (FUZZ_TARGET=plan_file|rebuild|paste);
# crashes land in $(FUZZ_DIR)/crashes-$(FUZZ_TARGET)/.
fuzz: deps
	./scripts/fuzz $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZ_TARGET)

# The toolkit-free layers and kordat-cli alone, without Qt.
core: deps
	cmake -S . -B build-core -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKORDAT_WITH_QT=OFF -DKORDAT_BENCH=OFF
	cmake --build build-core -j $(JOBS)
	cd build-core && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan build-fuzz build-core
