#!/usr/bin/env bash
# The real program as a screen reader sees it, on its own X server and session bus: the editing
# view is an editable text whose text and caret line can be read, and every field, list and
# check box of the preferences dialog has a name (screen_reader.py does the reading).
# Usage: screen_reader.sh QUOREL
# Exits 77 (skipped) only when the accessibility packages are missing and cannot be installed.
set -euo pipefail
shopt -s inherit_errexit

quorel="$1"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
python=/usr/bin/python3  # the system's, which the Debian package of pyatspi is installed for

have_packages() {
  "$python" -c 'import pyatspi' 2>/dev/null && command -v dbus-run-session >/dev/null &&
    [ -x /usr/libexec/at-spi-bus-launcher ] && command -v Xvfb >/dev/null &&
    command -v xdotool >/dev/null
}
if ! have_packages; then
  # A fresh machine: the test packages are installed as ./test.sh would, when that is allowed.
  if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
    "$root/scripts/install-deps.sh" --tests >&2 || true
  fi
  if ! have_packages; then
    echo "screen_reader: SKIPPED: python3-pyatspi, at-spi2-core, dbus, xvfb or xdotool are" \
      "missing and could not be installed (scripts/install-deps.sh --tests)"
    exit 77
  fi
fi

work="$(mktemp -d)"
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "screen_reader: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Qt talks to the accessibility bus without a desktop asking it to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

printf 'first line\nsecond line here\nthird line\n' >"$work/sample.txt"
dbus-run-session -- "$python" "$here/screen_reader.py" "$quorel" "$work/sample.txt" "$work/quorel.log"
