#!/usr/bin/env bash
# A page that is one long line (gen-html's page with its line ends removed, as a minified page
# is), side by side with vim: open it and go to its end; type letters at its end and in its
# middle, each one drawn before the next. vim runs with syntax on in a terminal that script(1)
# gives it, driven by a script of normal-mode commands with a redraw after each letter; its cost
# of a letter is the time of a run with letters less that of a run without, over their number.
# open-to-end (the main window offscreen) times its own letters. Prints seconds, milliseconds a
# letter and our time over vim's; ours also with word wrap on (as vim wraps by default) and with
# a quote typed in turn with a letter; and our letter in a 10-line page for comparison.
#
# Usage: bench/long_lines.sh [BUILD_DIR] [MEGABYTES]   (default build/release, 10 MB).
#   Build first: cmake --build build/release --target open-to-end gen-html
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
megabytes="${2:-10}"
for program in "$build/bin/open-to-end" "$build/bin/gen-html"; do
  [ -x "$program" ] || { echo "long_lines: $program is missing; build it first" >&2; exit 1; }
done
for tool in vim script /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "long_lines: $tool is not installed" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
page="$work/page.html"
bytes=$((megabytes * 1000000))
# About 50 bytes a generated line; a few more lines than needed, then cut to size.
"$build/bin/gen-html" "$work/lines.html" $((bytes / 45 + 10)) >/dev/null
tr -d '\r\n' <"$work/lines.html" >"$page"
truncate -s "$bytes" "$page"
echo "== page: one line of $(stat -c %s "$page") bytes"

# best COMMAND...: the best wall seconds of three runs.
best() {
  local best_s=""
  for run in 1 2 3; do
    /usr/bin/time -f '%e' -o "$work/stats" "$@" >"$work/run.out" 2>"$work/run.err" ||
      { echo "long_lines: $* failed" >&2; cat "$work/run.err" >&2; exit 1; }
    read -r s <"$work/stats"
    if [ -z "$best_s" ] || awk -v a="$s" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then best_s=$s; fi
  done
  echo "$best_s"
}

# vim_run PLACE LETTERS: vim opens the page, goes to PLACE ("end" or "middle"), types LETTERS
# letters there with a redraw after each, and quits.
vim_run() {
  local script="$work/vim-$1-$2.vim"
  {
    echo 'normal! G$'
    [ "$1" = middle ] && echo "call cursor(1, $((bytes / 2)))"
    echo 'redraw'
    for ((i = 0; i < $2; i++)); do
      if [ "$1" = middle ]; then echo 'normal! ix'; else echo 'normal! ax'; fi
      echo 'redraw'
    done
    echo 'qa!'
  } >"$script"
  best script -qec "vim -u NONE -N -i NONE -n -c 'syntax on' -c redraw -S $script $page" /dev/null
}

letters=20
vim_open=$(vim_run end 0)
vim_end=$(vim_run end "$letters")
vim_middle=$(vim_run middle "$letters")
vim_middle0=$(vim_run middle 0)
our_open=$(best "$build/bin/open-to-end" "$page")

# our_key FILE OPTION...: our microseconds a letter, as open-to-end reports them.
our_key() {
  "$build/bin/open-to-end" "$@" 2>&1 | sed -n 's/^typing [a-z ]*: \([0-9.]*\) us.*/\1/p'
}
our_end=$(our_key "$page" --type)
our_middle=$(our_key "$page" --type-middle)
# vim wraps long lines unless told not to: ours with word wrap on too, and a quote typed in turn
# with a letter (each quote colours the rest of the line anew).
our_wrap_end=$(our_key "$page" --type --wrap)
our_wrap_middle=$(our_key "$page" --type-middle --wrap)
our_quote_middle=$(our_key "$page" --type-middle --keys '"a')
small="$work/small.html"
"$build/bin/gen-html" "$small" 10 >/dev/null
our_small=$(our_key "$small" --type)

awk -v vo="$vim_open" -v oo="$our_open" -v ve="$vim_end" -v vm="$vim_middle" \
  -v vm0="$vim_middle0" -v n="$letters" -v oe="$our_end" -v om="$our_middle" -v os="$our_small" \
  -v owe="$our_wrap_end" -v owm="$our_wrap_middle" -v oqm="$our_quote_middle" '
  function ms(x) { return x < 0 ? 0 : x }
  BEGIN {
    vek = ms((ve - vo) / n * 1000); vmk = ms((vm - vm0) / n * 1000)
    printf "open and go to the end: vim %.2f s, quorel %.2f s (%.2f times vim)\n", vo, oo, oo / vo
    printf "a letter at the end:    vim %.1f ms, quorel %.2f ms (%.3f times vim)\n", vek, oe / 1000, (vek > 0 ? oe / 1000 / vek : 0)
    printf "a letter in the middle: vim %.1f ms, quorel %.2f ms (%.3f times vim)\n", vmk, om / 1000, (vmk > 0 ? om / 1000 / vmk : 0)
    printf "word wrap on, a letter at the end: quorel %.2f ms, in the middle: %.2f ms\n", owe / 1000, owm / 1000
    printf "a quote and a letter in turn in the middle: quorel %.2f ms a key\n", oqm / 1000
    printf "a letter in a 10-line page: quorel %.2f ms\n", os / 1000
  }'
