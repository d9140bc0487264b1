# make run   installs what is missing, builds and starts the calculator
# make test  installs what is missing, builds with sanitizers and runs every test
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps build bench clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DORVENDALE_TESTS=OFF -DORVENDALE_BENCH=OFF
	cmake --build build/run -j $(JOBS)

run: build
	./build/run/orvendale

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DORVENDALE_SANITIZE=ON -DORVENDALE_BENCH=OFF
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DORVENDALE_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	@set -e; for b in build/bench/bench/*_bench; do $$b; done

clean:
	rm -rf build
