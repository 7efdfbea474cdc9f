#!/usr/bin/env bash
# Times quorel-cli import of generated documents of many short lines against two text
# converters on the same files, in the same run: RTF against unrtf --text, HTML against
# html2text. Prints wall seconds, MB/s of input (1 MB = 1,000,000 bytes) and peak resident memory
# (MiB) of each, how many times as long the peer takes (peer seconds / our seconds), and our
# import's peak memory over that of loading the text it makes as a plain file (quorel-cli resave
# of the import's own output: it loads the file and writes it again, and loading is what its
# memory is).
#
# The inputs:
#   lines.rtf   1,000,000 lines "Line K word word\par", K counting 0..99 over and over
#   bare.rtf    1,000,000 lines "\par" (empty paragraphs)
#   lines.html  1,000,000 lines "Line K word word<br>"
#   bare.html   1,000,000 lines "<br>"
#   groups.rtf  20 MB of short formatted groups, four to a paragraph, font, size, colour and
#               bold or italic changing with every group: "{\f1\fs20\cf2\i ipsum elit} ..."
# The words repeat on purpose. unrtf keeps every distinct word it reads in a table that it
# searches one entry after another, so lines with a number of their own ("Line 1", "Line 2" ...)
# make its time grow with the square of the size: 10,000 such lines took it 0.18 s, 20,000
# 0.56 s, 40,000 1.37 s, and a million ran for minutes. With a hundred distinct numbers its time
# is linear (250,000 lines 1.9 s, 500,000 3.2 s, 1,000,000 5.3 s on the machine this was written
# on), and so is ours either way. html2text is linear on both forms.
#
# Our import: best of 3 runs. A peer: one run when it takes more than 10 s, else best of 3.
# Peak memory is the largest of the runs timed.
#
# Usage: bench/import_vs_peers.sh [BUILD_DIR]   (default: build/release of this tree, built with
#   cmake --preset release && cmake --build --preset release --target quorel-cli)
# Installs the time package when /usr/bin/time is missing, and nothing else. A peer program that
# is not installed is reported and its comparison skipped.
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
build="$(cd "$build" && pwd)"
cli="$build/bin/quorel-cli"
if [ ! -x "$cli" ]; then
  echo "import_vs_peers: $cli is missing; build the release preset first" >&2
  exit 1
fi

name=import_vs_peers
# shellcheck source=bench/timing.sh
source "$root/bench/timing.sh"

need_time

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

lines=1000000
rtf_head='{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}{\f2\fmodern Courier New;}}'
rtf_head+=$'\n''{\colortbl;\red0\green0\blue0;\red200\green0\blue0;\red0\green120\blue0;\red0\green0\blue220;}'

echo "== making the inputs"
{
  echo "$rtf_head"
  awk -v n="$lines" 'BEGIN { for (i = 1; i <= n; i++) printf "Line %d word word\\par\n", i % 100 }'
  echo "}"
} >"$work/lines.rtf"
{
  echo "$rtf_head"
  awk -v n="$lines" 'BEGIN { for (i = 1; i <= n; i++) print "\\par" }'
  echo "}"
} >"$work/bare.rtf"
{
  echo "<html><body>"
  awk -v n="$lines" 'BEGIN { for (i = 1; i <= n; i++) printf "Line %d word word<br>\n", i % 100 }'
  echo "</body></html>"
} >"$work/lines.html"
awk -v n="$lines" 'BEGIN { for (i = 1; i <= n; i++) print "<br>" }' >"$work/bare.html"
{
  echo "$rtf_head"
  awk -v bytes=20000000 'BEGIN {
    split("lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor", w, " ")
    for (i = 0; total < bytes; i++) {
      line = ""
      for (g = 0; g < 4; g++) {
        k = i + g
        emphasis = (k % 3 == 0) ? "\\b" : ((k % 3 == 1) ? "\\i" : "")
        line = line sprintf("{\\f%d\\fs%d\\cf%d%s %s %s} ", k % 3, 18 + 2 * (k % 5), 1 + k % 4,
                            emphasis, w[1 + k % 12], w[1 + (k * 7) % 12])
      }
      print line "\\par"
      total += length(line) + 5
    }
  }'
  echo "}"
} >"$work/groups.rtf"

rows=()
ratios=()

# row TOOL INPUT SECONDS KB RUNS INFILE: one line of the table.
row() {
  local bytes
  bytes=$(stat -c %s "$6")
  awk -v t="$1" -v f="$2" -v s="$3" -v kb="$4" -v r="$5" -v b="$bytes" 'BEGIN {
    mbs = (s > 0) ? sprintf("%.1f", b / 1e6 / s) : "-"
    printf "%-22s %-11s %7.2f %9.2f %9s %12.1f %5d\n", t, f, b / 1e6, s, mbs, kb / 1024, r }'
}

# compare INPUT FORMAT PEER: our import of INPUT (--rtf or --html), the load of its output as a
# plain file, then PEER (its arguments made here) on the same input.
compare() {
  local input="$1" format="$2" peer="$3"
  local in="$work/$input" out="$work/ours.txt"
  echo "== $input: quorel-cli import $format"
  local result o_secs o_kb o_runs
  result=$(measure 0 "$out" "$cli" import "$format" "$in" "$out")
  read -r o_secs o_kb o_runs <<<"$result"
  rows+=("$(row "quorel-cli import" "$input" "$o_secs" "$o_kb" "$o_runs" "$in")")

  echo "== $input: quorel-cli resave of the imported text (the plain load)"
  local l_secs l_kb l_runs
  result=$(measure 0 "$work/resaved.txt" "$cli" resave "$out" "$work/resaved.txt")
  read -r l_secs l_kb l_runs <<<"$result"
  rows+=("$(row "quorel-cli resave" "$input" "$l_secs" "$l_kb" "$l_runs" "$out")")
  ratios+=("$(awk -v f="$input" -v a="$o_kb" -v b="$l_kb" 'BEGIN {
    printf "%s: the import peaks at %.2f times the memory of loading its text (%.1f MiB / %.1f MiB)", f, a / b, a / 1024, b / 1024 }')")
  rm -f "$out" "$work/resaved.txt"

  if [ -z "$peer" ]; then return; fi
  if ! command -v "$peer" >/dev/null 2>&1; then
    echo "== $input: $peer is not installed; comparison skipped"
    return
  fi
  echo "== $input: $peer"
  local p_out="$work/peer.txt" p_secs p_kb p_runs
  local peer_cmd=(sh -c "$peer \"\$1\" >\"\$2\"" sh "$in" "$p_out")
  [ "$peer" = unrtf ] && peer_cmd=(sh -c 'unrtf --text "$1" >"$2"' sh "$in" "$p_out")
  result=$(measure 1 "$p_out" "${peer_cmd[@]}")
  read -r p_secs p_kb p_runs <<<"$result"
  rows+=("$(row "$peer" "$input" "$p_secs" "$p_kb" "$p_runs" "$in")")
  rm -f "$p_out"
  ratios+=("$(awk -v f="$input" -v p="$peer" -v a="$p_secs" -v b="$o_secs" 'BEGIN {
    if (b > 0) printf "%s: %s takes %.1f times as long as quorel-cli import (%.2f s / %.2f s)", f, p, a / b, a, b
    else printf "%s: quorel-cli import too fast to time (%.2f s)", f, b }')")
}

compare lines.rtf --rtf unrtf
compare bare.rtf --rtf unrtf
compare lines.html --html html2text
compare bare.html --html html2text
compare groups.rtf --rtf unrtf

echo
printf "%-22s %-11s %7s %9s %9s %12s %5s\n" program input "in MB" seconds "MB/s" "peak RSS MiB" runs
for line in "${rows[@]}"; do echo "$line"; done
echo
for line in "${ratios[@]}"; do echo "$line"; done
