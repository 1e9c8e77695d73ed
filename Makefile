# The two commands of the README, and a few more for developers.
WERROR := $(if $(CI),-DHEARTLAPS_WERROR=ON -DHEARTLAPS_HEADER_CHECK=ON,)
ARGS ?=

.PHONY: deps play test test-asan bench screenshot clean
.PRECIOUS: build/%/build.ninja

deps:
	@bash tools/install-deps.sh

build/%/build.ninja: | deps
	cmake --preset $* $(WERROR) > /dev/null

build-%: deps build/%/build.ninja
	cmake --build --preset $*

play: build-release
	./build/release/app/heartlaps $(ARGS)

test: build-debug
	ctest --preset debug -j 8

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j 8

bench: build-release
	for b in build/release/bench/bench_*; do $$b; done

screenshot: build-release
	./build/release/app/heartlaps --headless --frames 120 --screenshot out.png $(ARGS)

clean:
	rm -rf build
