#!/usr/bin/env bash
# Times quorel-cli grep --pcre against pcre2grep -o on the generated 50 MB page for three
# patterns, in the same run, and prints each one's wall seconds and our speed as a ratio of
# pcre2grep's (its seconds / ours; 1.0 = as fast, the aim is at least 0.8).
#
# Both match with the same rules: the page is UTF-8, so pcre2grep runs with -U (UTF, invalid
# bytes allowed) and each pattern with (*UCP) in front, as quorel-cli does for UTF-8 documents.
# Both write every match to a file (ours as line:column:length, pcre2grep the matched text), and
# the two files must hold the same number of matches. Our time includes reading the page and
# cutting it into lines as the editor's loading does. Best of 5 runs each, taken in turns.
#
# Usage: bench/pcre_vs_pcre2grep.sh [BUILD_DIR]   (default: build/release of this tree, built with
#   cmake --preset release && cmake --build --preset release --target quorel-cli gen-html)
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
build="$(cd "$build" && pwd)"
cli="$build/bin/quorel-cli"
gen="$build/bin/gen-html"
for program in "$cli" "$gen"; do
  if [ ! -x "$program" ]; then
    echo "pcre_vs_pcre2grep: $program is missing; build the release preset first" >&2
    exit 1
  fi
done
if ! command -v pcre2grep >/dev/null; then
  echo "pcre_vs_pcre2grep: pcre2grep is missing (scripts/install-deps.sh installs pcre2-utils)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 1,025,000 generated lines come to about 50 MB.
lines=1025000
page="$work/page.html"
"$gen" "$page" "$lines" >/dev/null
bytes=$(stat -c %s "$page")
echo "== page: $lines lines, $bytes bytes ($(awk -v b="$bytes" 'BEGIN { printf "%.2f", b / 1e6 }') MB)"

# seconds OUTFILE COMMAND...: one run's wall time, in seconds.
seconds() {
  local out="$1" start end
  shift
  start=$(date +%s.%N)
  "$@" >"$out"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}
# The smaller of two times.
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }

patterns=('<b>(.*?)</b>' 'href="?([^" >]+)' '\b\d+px\b')
status=0
printf '%-20s %10s %10s %10s %8s\n' pattern matches quorel-cli pcre2grep ratio
for p in "${patterns[@]}"; do
  # The runs alternate, so that both programs meet the same load from the machine's other work.
  ours="" theirs=""
  for _ in 1 2 3 4 5; do
    ours=$(least "$(seconds "$work/ours" "$cli" grep --pcre --case "$p" "$page")" "$ours")
    theirs=$(least "$(seconds "$work/theirs" pcre2grep -U -o -e "(*UCP)$p" "$page")" "$theirs")
  done
  n_ours=$(wc -l <"$work/ours")
  n_theirs=$(wc -l <"$work/theirs")
  if [ "$n_ours" -ne "$n_theirs" ]; then
    echo "pcre_vs_pcre2grep: '$p': $n_ours matches against pcre2grep's $n_theirs" >&2
    status=1
  fi
  ratio=$(awk -v o="$ours" -v t="$theirs" 'BEGIN { printf "%.2f", t / o }')
  printf '%-20s %10d %9ss %9ss %8s\n' "$p" "$n_ours" "$ours" "$theirs" "$ratio"
done
exit $status
