#!/usr/bin/env bash
# Imports the same documents with two builds of quorel-cli and reports every output that differs:
# a change meant to make import faster must leave its text and styles as they were.
#
# Usage: scripts/compare-imports.sh OLD_CLI NEW_CLI
# The documents: every RTF and HTML file under tests/data, and generated ones (short formatted
# groups, lines of text with and without breaks, empty lines, tables, tabs, nested and unclosed
# tags). Each is imported as RTF (the RTF files) or HTML (all of them, as the HTML reader takes
# anything), with and without --styles. Exits 1 when an output differs.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 OLD_CLI NEW_CLI" >&2
  exit 2
fi
old="$1"
new="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

gen="$work/generated"
mkdir -p "$gen"
awk 'BEGIN {
  print "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
  print "{\\colortbl;\\red0\\green0\\blue0;\\red200\\green0\\blue0;\\red0\\green0\\blue220;}"
  for (i = 0; i < 3000; i++) {
    printf "{\\f%d\\fs%d\\cf%d%s word%d next} ", i % 2, 18 + 2 * (i % 4), i % 4, (i % 3 ? "\\b" : "\\i"), i % 50
    if (i % 3 == 2) print "\\par"
    if (i % 17 == 0) print "\\tab{\\highlight2 shaded}\\line"
    if (i % 41 == 0) print "\\par\\par  \\par"
  }
  print "}"
}' >"$gen/groups.rtf"
awk 'BEGIN {
  print "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
  for (i = 0; i < 5000; i++) printf "Line %d word  word \\par\n", i
  print "}"
}' >"$gen/lines.rtf"
awk 'BEGIN { print "{\\rtf1\\ansi"; for (i = 0; i < 4000; i++) print "\\par"; print "}" }' >"$gen/bare.rtf"
awk 'BEGIN {
  print "<html><body link=\"#ff0000\">"
  for (i = 0; i < 3000; i++) {
    printf "Line %d <b>bold <i>both</b> italic</i> <font color=\"#00ff00\" size=%d>green</font><br>\n", i, 1 + i % 7
    if (i % 7 == 0) print "<p>para <a href=x>link</a></p>"
    if (i % 11 == 0) print "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"
    if (i % 13 == 0) print "<div><ul><li>one<li>two</ul></div>  &lt;&amp;&nbsp;&quot;<br/></br>"
    if (i % 19 == 0) print "<big><big>big</big></small>small</small><u><s>us</s></u><p>"
  }
  print "</body></html>"
}' >"$gen/page.html"
awk 'BEGIN { for (i = 0; i < 4000; i++) print (i % 5 ? "<br>" : "  \t<br>text\t<br>") }' >"$gen/bare.html"

mapfile -t files < <(find "$root/tests/data" "$gen" -type f \( -name '*.rtf' -o -name '*.htm' -o -name '*.html' \) | sort)
compared=0
differ=0
for file in "${files[@]}"; do
  formats=(--html)
  [[ "$file" == *.rtf ]] && formats+=(--rtf)
  for format in "${formats[@]}"; do
    for styles in "" --styles; do
      "$old" import $format $styles "$file" "$work/old.out" 2>"$work/old.err" || true
      "$new" import $format $styles "$file" "$work/new.out" 2>"$work/new.err" || true
      compared=$((compared + 1))
      if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err" "$work/new.err"; then
        echo "DIFFERS: import $format $styles $file"
        differ=$((differ + 1))
      fi
      rm -f "$work/old.out" "$work/new.out"
    done
  done
done
echo "$compared imports of ${#files[@]} documents compared, $differ differ"
[ "$differ" -eq 0 ]
