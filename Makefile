# The front door. PRESET=dev gives a quick, lightly optimised build for day-to-day work.
PRESET ?= release
BUILD := build/$(PRESET)
FUZZ_SECONDS ?= 120
PREFIX ?= $(HOME)/.local
JOBS ?= $(shell nproc)
# Tests labelled soak run for many minutes, so only on request: make test CTEST_FLAGS='-L soak'.
CTEST_FLAGS ?= --label-exclude soak
SOURCES = $(shell find src tools tests bench fuzz -name '*.h' -o -name '*.cpp')

.PHONY: play test check fuzz bench gallery format lint install build configure clean

play: configure
	cmake --build $(BUILD) -j $(JOBS) --target outgrow
	$(BUILD)/outgrow

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure $(CTEST_FLAGS)

# Format, layering, warnings as errors, and the tests under ASan and UBSan.
check: configure
	@clang-format-19 --dry-run --Werror $(SOURCES)
	scripts/check-layers
	$(MAKE) test PRESET=sanitize CTEST_FLAGS='--label-exclude long'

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
