# The two commands a player or a developer needs: `make run` and `make test`.
# Both install what is missing, configure once and build incrementally.

BUILD    := build
SANITIZE := build-sanitize
FUZZ     := build-fuzz
JOBS     := $(shell nproc)

.PHONY: run test packages build

run: build
	./$(BUILD)/app/vorkel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@test -f $(SANITIZE)/CMakeCache.txt || cmake -S . -B $(SANITIZE) -G Ninja \
	    -DCMAKE_BUILD_TYPE=Debug -DVORKEL_SANITIZE=ON -DVORKEL_DESKTOP_TESTS=OFF
	cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@test -f $(FUZZ)/CMakeCache.txt || CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja \
	    -DCMAKE_BUILD_TYPE=Debug -DVORKEL_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz
	cd $(FUZZ) && ctest --output-on-failure -L fuzz

build: packages
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

packages:
	@tools/ensure-packages
