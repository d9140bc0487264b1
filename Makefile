# make run   installs what is missing, builds and starts the calculator
# make test  installs what is missing, checks the formatting, builds the
#            program as `make run` does, builds the tests with sanitizers and
#            runs every test
# make format  formats every source file as .clang-format says
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# Ninja starts a target's compiles before the libraries it links are done,
# which keeps every core busy through the build.
GENERATOR := Ninja

# The sanitizer build of the tests is compiled with clang, which builds it in
# about half the time GCC takes; the program and the benchmarks with GCC.
TEST_CXX := clang++

# configure(folder, compiler, options): a folder made earlier with another
# generator or compiler is made anew.
define configure
	@if [ -f $(1)/CMakeCache.txt ] && { ! grep -q '^CMAKE_GENERATOR:INTERNAL=$(GENERATOR)$$' $(1)/CMakeCache.txt || \
	  ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*/$(2)$$' $(1)/CMakeCache.txt; }; then rm -rf $(1); fi
	cmake -G $(GENERATOR) -S . -B $(1) -DCMAKE_CXX_COMPILER=$(2) $(3)
endef

# Every source file follows .clang-format.
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

.PHONY: run test test-build deps build bench clean format format-check

deps:
	@scripts/install-deps.sh

build: deps
	$(call configure,build/run,g++,-DCMAKE_BUILD_TYPE=Release -DORVENDALE_TESTS=OFF -DORVENDALE_BENCH=OFF)
	cmake --build build/run -j $(JOBS)

run: build
	./build/run/orvendale

test-build: deps
	$(call configure,build/test,$(TEST_CXX),-DCMAKE_BUILD_TYPE=Debug -DORVENDALE_SANITIZE=ON -DORVENDALE_BENCH=OFF)
	cmake --build build/test -j $(JOBS)

# The program users start is built too, exactly as `make run` builds it, so a
# fault that only its compiler or optimiser meets fails the tests as well. The
# two builds run side by side: each one's linking and slow last files overlap
# the other's compiling. Each build's output stands whole once it is done.
test: format-check
	$(MAKE) --no-print-directory -j2 --output-sync=target build test-build
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	$(call configure,build/bench,g++,-DCMAKE_BUILD_TYPE=Release -DORVENDALE_TESTS=OFF)
	cmake --build build/bench -j $(JOBS)
	@set -e; for b in build/bench/bench/*_bench; do $$b; done

format-check: deps
	@echo "clang-format --dry-run -Werror: src tests bench"
	@clang-format --dry-run -Werror $(SOURCES)

format: deps
	clang-format -i $(SOURCES)

clean:
	rm -rf build
