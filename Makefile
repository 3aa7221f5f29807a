# The two commands of the README: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: setup build play test bench clean web serve-web test-web format format-check

setup:
	@bash scripts/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/mirelight $(ARGS)

test: build
	cd $(BUILD) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./$(BUILD)/mirelight_bench

clean:
	rm -rf $(BUILD)

# The C++ sources in the house style (.clang-format, Debian's clang-format).
format: setup
	@bash scripts/format.sh

format-check: setup
	@bash scripts/format.sh --check

# The browser build (build-web/), a local server for it, and its browser test.
web:
	@JOBS=$(JOBS) bash scripts/build-web.sh

serve-web: web
	node scripts/serve-web.mjs --dir build-web/site $(SERVE_ARGS)

test-web: web
	@bash tests/web/run.sh
