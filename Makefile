# A thin wrapper over CMake: `make run` and `make test` are all a new user needs.
# Each first installs what is missing (tools/deps.sh), then configures and builds.

SANITIZE ?= 0
ifeq ($(SANITIZE),1)
  BUILD_DIR ?= build-sanitize
  CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=Debug -DPIYOPOKO_SANITIZE=ON
else
  BUILD_DIR ?= build
  CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test test-again bench pictures screenshot install uninstall package clean web web-serve web-screenshot windows

all: build

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

# How every rule below starts: $(call set_up,SET,TARGETS) installs what `tools/deps.sh SET`
# finds missing, configures the build once and builds TARGETS (`all` for everything);
# with no TARGETS it stops after configuring. BUILD_ENV, when a rule sets it, goes in
# front of the configuring and the building, not of the installing.
define set_up
@tools/deps.sh $(1)
@$(BUILD_ENV) $(MAKE) --no-print-directory $(BUILD_DIR)/CMakeCache.txt
$(if $(2),$(BUILD_ENV) cmake --build $(BUILD_DIR) --target $(2) -j $(JOBS))
endef

run:
	$(call set_up,run,all)
	$(BUILD_DIR)/piyopoko

# After the tests, the web cases that an engine's automation cannot send are listed.
test:
	$(call set_up,test,all)
	@status=0; ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) || status=$$?; \
	  tools/web_not_run.sh $(BUILD_DIR); exit $$status

# Every test that waits on another process (a display server and its window manager, a
# browser, Wine) run N times in a row, each until it fails: a test that passes only now
# and then shows here before it shows to a new user. Run it before stopping whenever a
# change touches such a test, the harness or a backend.
N ?= 5
test-again:
	$(call set_up,test,all)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -L '^(display|browser|wine)$$' --repeat until-fail:$(N)

# The game against a bare SDL program on a private Xvfb display: start-up, memory, idle,
# drag, the success sequence and size, as a table and in $(BUILD_DIR)/bench/results.json;
# start-up, memory and drag at scale 1 and at scale 2 (Xft.dpi 192); then the windowing
# layer's own benchmark; then the web page in Chromium, Firefox and WebKit, each against
# a bare C++ program built as the page's is (its budgets) and a bare page of canvas calls,
# all drawing the same board: size, start-up, drag and idle, as a table and in
# $(BUILD_DIR)/bench/web.json; then the Windows program against a bare Win32 program under
# Wine, at 96 and 192 dpi: start-up, memory, drag and idle, in $(BUILD_DIR)/bench/wine.json;
# last, the figures of all three into docs/bench.md, the page the README links to. Takes
# about half an hour.
bench:
	$(call set_up,bench,all)
	JOBS=$(JOBS) tools/web_build.sh $(BUILD_DIR) $(BUILD_DIR)/tools/app_icon
	JOBS=$(JOBS) tools/windows_build.sh $(BUILD_DIR) $(BUILD_DIR)/tools/app_icon
	$(BUILD_DIR)/bench/bench_piyopoko --out $(BUILD_DIR)/bench/results.json
	$(BUILD_DIR)/bench/bench_platform
	node bench/web/bench_web.mjs $(BUILD_DIR)/web $(BUILD_DIR)/wasm/bench/web-floor $(BUILD_DIR)/bench/web-js-floor --out $(BUILD_DIR)/bench/web.json
	$(BUILD_DIR)/bench/bench_piyopoko --only wine --out $(BUILD_DIR)/bench/wine.json
	python3 tools/bench_page.py $(BUILD_DIR)/bench/results.json $(BUILD_DIR)/bench/web.json docs/bench.md \
	  --wine $(BUILD_DIR)/bench/wine.json

# A contact sheet of every picture, magnified, for looking at the pixel art.
pictures:
	$(call set_up,test,contact_sheet)
	$(BUILD_DIR)/tools/contact_sheet $(BUILD_DIR)/pictures.png

# The board's pictures in the README, made by the program's own windows with no display:
# as on an ordinary screen, and as on a screen at 200 % (scale 2).
screenshot:
	$(call set_up,test,screenshot)
	$(BUILD_DIR)/tools/screenshot $(BUILD_DIR)/board.png
	convert $(BUILD_DIR)/board.png -strip docs/board.png
	$(BUILD_DIR)/tools/screenshot $(BUILD_DIR)/board@2x.png 2
	convert $(BUILD_DIR)/board@2x.png -strip docs/board@2x.png

# The game as a web page in $(BUILD_DIR)/web/, relative paths only, ready for any static
# host; then the size of each of its files. The desktop build's icon tool goes first, then
# the page with Debian's Emscripten in $(BUILD_DIR)/wasm (tools/web_build.sh, which
# `make test` runs too). It needs no network and writes nothing outside the build folder.
web: BUILD_ENV = TMPDIR=$(abspath $(BUILD_DIR))/tmp
web:
	@mkdir -p $(BUILD_DIR)/tmp
	$(call set_up,web,app_icon)
	JOBS=$(JOBS) tools/web_build.sh $(BUILD_DIR) $(BUILD_DIR)/tools/app_icon
	@tools/web_size.sh $(BUILD_DIR)/web

# The program for 64-bit Windows 10 and 11 in $(BUILD_DIR)/windows/: piyopoko.exe, one
# static file, a zip of it with the licence texts for one machine, and
# piyopoko-VERSION-x64.msi for many. The desktop build's icon tool goes first, then the
# program with Debian's mingw-w64 in $(BUILD_DIR)/mingw and the MSI with wixl
# (tools/windows_build.sh, which `make test` runs too). `make windows SIGN_P12=FILE.p12
# SIGN_PASS=…` signs the program and the MSI with that certificate; make hands both to
# the build in its environment, never on a command line it prints.
windows:
	$(call set_up,windows,app_icon)
	JOBS=$(JOBS) tools/windows_build.sh $(BUILD_DIR) $(BUILD_DIR)/tools/app_icon
	@ls -l $(BUILD_DIR)/windows/

# Serves the built page on http://127.0.0.1:8000/ for a look; Ctrl-C ends it.
web-serve:
	@test -f $(BUILD_DIR)/web/index.html || { echo "No page in $(BUILD_DIR)/web: make web first"; exit 1; }
	python3 -m http.server --bind 127.0.0.1 --directory $(BUILD_DIR)/web 8000

# The page's picture in the README, docs/web.png: the board and the maroon window in
# headless Chromium at a tablet's size.
web-screenshot: web
	node tools/web_screenshot.mjs $(BUILD_DIR)/web $(BUILD_DIR)/web.png
	convert $(BUILD_DIR)/web.png -strip docs/web.png

# Installs the program with its menu entry, icons and metadata under PREFIX (staged
# under DESTDIR when that is set), and keeps the list of what went where for uninstall.
PREFIX ?= /usr/local
install:
	$(call set_up,run,all)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"
	sed 's|^|$(DESTDIR)|' $(BUILD_DIR)/install_manifest.txt > $(BUILD_DIR)/installed_files.txt

uninstall:
	@test -f $(BUILD_DIR)/installed_files.txt || { echo "No $(BUILD_DIR)/installed_files.txt: nothing installed from here"; exit 1; }
	xargs -d '\n' rm -f -- < $(BUILD_DIR)/installed_files.txt
	rm $(BUILD_DIR)/installed_files.txt

# The Debian package, build/piyopoko_VERSION_ARCH.deb; install it with apt-get install ./FILE.
package:
	$(call set_up,test,all)
	cd $(BUILD_DIR) && cpack -G DEB

# The build folder in use, and the sanitizer's.
clean:
	rm -rf $(sort $(BUILD_DIR) build-sanitize)

# Reliability runs, too long for `make test`; their figures go into the notes.
#   fuzz-long  libFuzzer on the whole program, headless, for FUZZ_SECONDS (needs clang
#              and libclang-rt-14-dev); prints the actions played; a failing script is
#              left in the build folder as fuzz-crash-*
#   soak       SOAK_HOURS of game time, headless, in minutes; fails if resident memory or
#              open file descriptors grow
#   valgrind   memcheck over a headless game and over the real program under Xvfb
.PHONY: fuzz-long soak valgrind
FUZZ_SECONDS ?= 3600
SOAK_HOURS ?= 24

fuzz-long:
	@command -v clang++ >/dev/null || { echo "fuzz-long needs clang: apt-get install clang libclang-rt-14-dev"; exit 1; }
	$(call set_up,test,fuzz_clang)
	mkdir -p $(BUILD_DIR)/fuzz-corpus
	$(BUILD_DIR)/fuzz-clang/tests/fuzz/fuzz_program -max_total_time=$(FUZZ_SECONDS) -max_len=1024 -len_control=0 -timeout=10 \
	  -print_final_stats=1 -artifact_prefix=$(BUILD_DIR)/fuzz- $(BUILD_DIR)/fuzz-corpus

soak:
	$(call set_up,test,soak)
	$(BUILD_DIR)/tests/reliability/soak $(SOAK_HOURS)

valgrind:
	$(call set_up,test)
	@command -v valgrind >/dev/null || { echo "make valgrind needs valgrind: apt-get install valgrind"; exit 1; }
	tools/valgrind_check.sh $(BUILD_DIR)
