#!/usr/bin/env bash
# The CPU an idle, focused main window uses while it shows the end of a page that is one long
# line (gen-html's page with its line ends removed): the program runs under its own Xvfb, gets the
# focus, goes to the end with Ctrl+End, settles, and then its utime + stime (from /proc) over 10
# idle seconds is printed. The caret blinks all that time.
#
# Usage: bench/idle_cpu.sh [BUILD_DIR] [MEGABYTES]   (default build/release, 10 MB).
#   Needs Xvfb and xdotool. Build first: cmake --build build/release --target quorel gen-html
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
megabytes="${2:-10}"
for program in "$build/bin/quorel" "$build/bin/gen-html"; do
  [ -x "$program" ] || { echo "idle_cpu: $program is missing; build it first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is not installed" >&2; exit 1; }
done

work="$(mktemp -d)"
page="$work/page.html"
bytes=$((megabytes * 1000000))
"$build/bin/gen-html" "$work/lines.html" $((bytes / 45 + 10)) >/dev/null
tr -d '\r\n' <"$work/lines.html" >"$page"
truncate -s "$bytes" "$page"

# A display nobody else uses, and a home of its own so that no setting of the user's is read.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=":$display" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$work/run" && chmod 700 "$work/run"
"$build/bin/quorel" "$page" >/dev/null 2>&1 &
app=$!

window=""
for _ in $(seq 1 120); do
  # The main window is the one whose title starts with the program's name.
  for candidate in $(xdotool search --pid "$app" --onlyvisible 2>/dev/null || true); do
    case "$(xdotool getwindowname "$candidate")" in Quorel*) window=$candidate ;; esac
  done
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { echo "idle_cpu: the main window did not appear" >&2; exit 1; }
# Without a window manager the tool windows (the items palette) take the focus from the main
# window: they are unmapped, as a user would close them.
for other in $(xdotool search --pid "$app" --onlyvisible 2>/dev/null); do
  [ "$other" = "$window" ] || xdotool windowunmap --sync "$other" || true
done
xdotool windowfocus --sync "$window" || true
xdotool key --window "$window" ctrl+End
sleep 8
# Without a window manager a tool window may take the focus back: ask again until the main
# window has it.
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "$window" || true
  sleep 2
  [ "$(xdotool getwindowfocus)" = "$window" ] && break
done
focused=$(xdotool getwindowname "$(xdotool getwindowfocus)")
ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 10
after=$(ticks)
awk -v t=$((after - before)) -v h="$hz" -v f="$focused" 'BEGIN {
  printf "idle for 10 s with the focus (on \"%s\"): %.2f CPU seconds\n", f, t / h }'
