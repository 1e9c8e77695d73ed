# The two commands of the README, and a few more for developers.
WERROR := $(if $(CI),-DHEARTLAPS_WERROR=ON -DHEARTLAPS_HEADER_CHECK=ON,)
ARGS ?=

.PHONY: deps play test test-asan kill-test fuzz fuzz-smoke bench screenshot clean
.PRECIOUS: build/%/build.ninja

deps:
	@bash tools/install-deps.sh

build/%/build.ninja: | deps
	cmake --preset $* $(WERROR) > /dev/null

build-%: deps build/%/build.ninja
	cmake --build --preset $*

play: build-release
	bash tools/play.sh $(ARGS)

test: build-debug
	ctest --preset debug -j 8

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j 8

# Kills the headless game about 50 times and checks the store after each kill.
kill-test: build-debug
	bash tools/kill-test.sh build/debug/app/heartlaps 50

# libFuzzer targets, built with clang; warnings are not errors here (another compiler, another set of them).
build/fuzz/build.ninja: | deps
	cmake --preset fuzz > /dev/null

fuzz: deps build/fuzz/build.ninja
	cmake --build --preset fuzz

fuzz-smoke: fuzz
	bash tools/fuzz-smoke.sh 3

bench: build-release
	for b in build/release/bench/bench_*; do $$b; done

screenshot: build-release
	./build/release/app/heartlaps --headless --frames 120 --screenshot out.png $(ARGS)

clean:
	rm -rf build
