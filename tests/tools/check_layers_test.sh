#!/bin/sh
# The include check finds every include that points the wrong way in a small tree made
# for it, and only those: what each folder may not reach, and a window system's header
# outside the backends, a relative include, a backend named in the seam, one line each. A
# backend may see its own window system (the Wayland one here).
set -u
here=$(dirname "$0")
out=$(python3 "$here/../../tools/check_layers.py" "$here/wrong_includes")
status=$?
expected="platform/backends/sdl/sdl_backend.cpp:2: includes platform/gui/application.h
platform/backends/sdl/sdl_backend.cpp:3: includes platform/backends/headless/headless_backend.h
platform/fonts/web/font_web.cpp:2: includes platform/fonts/desktop/font_lookup.h
platform/gfx/painter.h:2: includes platform/gui/form.h
platform/gfx/painter.h:3: includes <SDL.h>
ui/unit1.h:2: includes platform/backend/backend.h
ui/unit1.h:3: includes ../platform/backends/sdl/sdl_backend.h
ui/unit2.cpp:1: includes <wayland-client.h>
ui/unit2.cpp:2: includes <AppKit/AppKit.h>
ui/unit2.cpp:3: includes <Cocoa/Cocoa.h>
game/drop.h:1: includes platform/gui/form.h
platform/backend/backend.h:1: names the backend wayland"
found=$(printf '%s\n' "$out" | sed 's/;.*//' | sort)
if [ "$status" -ne 1 ] || [ "$found" != "$(printf '%s\n' "$expected" | sort)" ]; then
  echo "exit status $status (1 expected); reported:"; printf '%s\n' "$out"
  exit 1
fi
