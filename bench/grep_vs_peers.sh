#!/usr/bin/env bash
# Times quorel-cli grep -r against grep -rE and rg on a generated site of 5,000 pages (about
# 200 MB in 50 folders) for three patterns and one literal, in the same run, and prints each
# one's wall seconds and our speed as a ratio of theirs (their seconds / ours; 1.0 = as fast,
# the aim is at least 1.0 against grep -rE).
#
# All three search case-sensitively; ours with --pcre, whose syntax reads these patterns as
# grep's extended syntax does, and the literal as plain text. Ours lists every match (file:line:column:length), the others every
# line; the files and lines must agree. Our time includes the folder walk, reading each page
# and cutting it into lines as the editor's loading does. Best of 3 runs each, taken in turns,
# after one run of each to bring the pages into the page cache.
#
# Usage: bench/grep_vs_peers.sh [BUILD_DIR]   (default: build/rel-engine of this tree, built with
#   cmake -S . -B build/rel-engine -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOREL_WITH_QT=OFF
#     -DQUOREL_BUILD_TESTS=OFF -DQUOREL_BUILD_BENCH=ON
#   cmake --build build/rel-engine --target quorel-cli gen-html)
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/rel-engine}"
build="$(cd "$build" && pwd)"
cli="$build/bin/quorel-cli"
gen="$build/bin/gen-html"
for program in "$cli" "$gen"; do
  if [ ! -x "$program" ]; then
    echo "grep_vs_peers: $program is missing; build the release engine first" >&2
    exit 1
  fi
done
for peer in grep rg; do
  if ! command -v "$peer" >/dev/null; then
    echo "grep_vs_peers: $peer is missing (apt-get install ripgrep)" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 100 pages of 720 to 1,116 lines (about 40 KB on average), each copied into 50 folders.
site="$work/site"
mkdir -p "$work/pages"
for i in $(seq 0 99); do
  "$gen" "$work/pages/page$i.html" $((720 + i * 4)) >/dev/null
done
for f in $(seq 0 49); do
  mkdir -p "$site/folder$f"
  cp "$work/pages/"*.html "$site/folder$f/"
done
files=$(find "$site" -type f | wc -l)
bytes=$(du -sb "$site" | cut -f1)
echo "== site: $files pages, $bytes bytes ($(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1e6 }') MB)"

# seconds OUTFILE COMMAND...: one run's wall time, in seconds.
seconds() {
  local out="$1" start end
  shift
  start=$(date +%s.%N)
  "$@" >"$out" || [ $? -eq 1 ]
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}
least() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }
# The sorted file:line list of each program's output.
places_ours() { cut -d: -f1,2 "$1" | sort -u; }
places_theirs() { cut -d: -f1,2 "$1" | sort -u; }

# The literal is searched for as plain text, as Find searches without "Regular expressions".
ours_cmd() {
  if [ "$1" = "$literal" ]; then
    "$cli" grep -r --case "$1" "$site"
  else
    "$cli" grep -r --pcre --case "$1" "$site"
  fi
}
grep_cmd() { grep -rnE -e "$1" "$site"; }
rg_cmd() { rg -n --no-heading --no-config -e "$1" "$site"; }

literal='class="note"'
patterns=('<h[1-6]>' 'href="?[a-z]+\.html?' '[0-9]+px' "$literal")
status=0
printf '%-22s %8s %8s %10s %10s %10s %8s %8s\n' pattern lines matches quorel-cli 'grep -rE' rg \
  'vs grep' 'vs rg'
for p in "${patterns[@]}"; do
  ours_cmd "$p" >/dev/null || true
  grep_cmd "$p" >/dev/null || true
  rg_cmd "$p" >/dev/null || true
  ours="" theirs="" fast=""
  for _ in 1 2 3; do
    ours=$(least "$(seconds "$work/ours" ours_cmd "$p")" "$ours")
    theirs=$(least "$(seconds "$work/grep" grep_cmd "$p")" "$theirs")
    fast=$(least "$(seconds "$work/rg" rg_cmd "$p")" "$fast")
  done
  places_ours "$work/ours" >"$work/ours.places"
  places_theirs "$work/grep" >"$work/grep.places"
  places_theirs "$work/rg" >"$work/rg.places"
  for peer in grep rg; do
    if ! cmp -s "$work/ours.places" "$work/$peer.places"; then
      echo "grep_vs_peers: '$p': the lines differ from $peer's:" >&2
      diff "$work/ours.places" "$work/$peer.places" | head -5 >&2
      status=1
    fi
  done
  n_lines=$(wc -l <"$work/ours.places")
  n_matches=$(wc -l <"$work/ours")
  vs_grep=$(awk -v o="$ours" -v t="$theirs" 'BEGIN { printf "%.2f", t / o }')
  vs_rg=$(awk -v o="$ours" -v t="$fast" 'BEGIN { printf "%.2f", t / o }')
  printf '%-22s %8d %8d %9ss %9ss %9ss %8s %8s\n' "$p" "$n_lines" "$n_matches" "$ours" "$theirs" \
    "$fast" "$vs_grep" "$vs_rg"
done
exit $status
