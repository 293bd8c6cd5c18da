# The front door. PRESET=dev gives a quick, lightly optimised build for day-to-day work.
PRESET ?= release
BUILD := build/$(PRESET)
FUZZ_SECONDS ?= 120
SOAK_HOURS ?= 10
MONKEY_HOURS ?= 1
KILLS ?= 200
WRITE_KILLS ?= 1000
PREFIX ?= $(HOME)/.local
JOBS ?= $(shell nproc)
# Tests labelled soak run for many minutes, so only on request: make test CTEST_FLAGS='-L soak'.
CTEST_FLAGS ?= --label-exclude soak
SOURCES = $(shell find src tools tests bench fuzz -name '*.h' -o -name '*.cpp')

.PHONY: play test check soak fuzz bench gallery format lint install build configure clean

play: configure
	cmake --build $(BUILD) -j $(JOBS) --target outgrow
	$(BUILD)/outgrow

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure $(CTEST_FLAGS)

# Format, layering, the golden universes on ARM64, warnings as errors, and the tests under ASan and UBSan.
check: configure
	@clang-format-19 --dry-run --Werror $(SOURCES)
	scripts/check-layers
	JOBS=$(JOBS) scripts/check-arm64
	$(MAKE) test PRESET=sanitize CTEST_FLAGS='--label-exclude long'

# Hours of game time with the autopilot, an hour of random input under the sanitizers, the game killed at random and
# before each write, and the journeys labelled soak.
soak: build
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build build/sanitize -j $(JOBS) --target playtest
	scripts/soak autopilot $(BUILD)/playtest $(SOAK_HOURS) $(SOAK_FLAGS)
	scripts/soak monkey build/sanitize/playtest $(MONKEY_HOURS) $(SOAK_FLAGS)
	scripts/soak kills $(BUILD)/playtest $(KILLS) $(SOAK_FLAGS)
	scripts/soak writes $(BUILD)/playtest $(WRITE_KILLS) $(SOAK_FLAGS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure -L soak

# What the fuzzers learn, and whatever they find, stays in build/fuzz.
fuzz:
	$(MAKE) build PRESET=fuzz
	cd build/fuzz && for reader in gift_link backup; do \
		mkdir -p corpus/$$reader && ./$${reader}_fuzzer -max_total_time=$(FUZZ_SECONDS) corpus/$$reader $(CURDIR)/fuzz/samples || exit; \
	done

# Each benchmark in a process of its own, so that none inherits the memory or the game state of another.
bench: build
	@for case in $$($(BUILD)/bench --benchmark_list_tests | sed 's,/.*,,' | uniq); do \
		$(BUILD)/bench --benchmark_filter="^$$case(/|$$)" || exit; \
	done

gallery: build
	$(BUILD)/gallery build/gallery

format:
	@clang-format-19 -i $(SOURCES)

lint: build
	run-clang-tidy-19 -quiet -p $(BUILD) -j $(JOBS) '$(CURDIR)/(src|tools)/'

# The last step tells the desktop that the game opens gift links.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target outgrow
	cmake --install $(BUILD) --prefix $(PREFIX)
	@if command -v update-desktop-database >/dev/null; then update-desktop-database $(DESTDIR)$(PREFIX)/share/applications; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure:
	@scripts/install-packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

clean:
	rm -rf build
