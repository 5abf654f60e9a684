# The two commands a player or a developer needs: `make run` and `make test`.
# Each installs the Debian packages it needs that are missing, configures once
# and builds incrementally.

BUILD    := build
SANITIZE := build-sanitize
FUZZ     := build-fuzz
JOBS     := $(shell nproc)

.PHONY: run test

# Only the game: its packages, and of the build only the program itself.
run:
	@tools/ensure-packages game
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVORKEL_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target vorkel
	./$(BUILD)/app/vorkel

# Every test, headless: the unit, window and desktop tests in the build and
# again under the sanitizers, then the history reader fuzzed.
test:
	@tools/ensure-packages game test
	@grep -qx 'VORKEL_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || cmake -S . -B $(BUILD) -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORKEL_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@test -f $(SANITIZE)/CMakeCache.txt || cmake -S . -B $(SANITIZE) -G Ninja \
	    -DCMAKE_BUILD_TYPE=Debug -DVORKEL_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@test -f $(FUZZ)/CMakeCache.txt || CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja \
	    -DCMAKE_BUILD_TYPE=Debug -DVORKEL_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz
# Verbose, so that the fuzz step shows what it runs and for how long.
	cd $(FUZZ) && ctest --output-on-failure --verbose -L fuzz
