#!/usr/bin/env bash
# Differential test: quorel-cli grep --pcre against pcre2grep (from pcre2-utils) on generated
# UTF-8 lines, for a list of patterns, case-sensitive and not: both must report the same matches.
# Our UTF-8 matching is PCRE2's UTF mode with invalid bytes allowed and Unicode properties, so
# pcre2grep runs with -U and each pattern with (*UCP) in front.
set -u
cli="$1"
if ! command -v pcre2grep >/dev/null; then
  echo "pcre2grep is missing (scripts/install-deps.sh installs pcre2-utils)"
  exit 1
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# 3,000 lines of words, tags, numbers, entities and letters beyond ASCII, from a fixed seed. No
# line ends in a blank (the editor's search never looks at trailing blanks) and none holds a tab
# (loading turns tabs into blanks).
python3 - "$dir/lines.txt" <<'PY'
import random, sys
rng = random.Random(54)
pieces = ["the", "The", "color", "colour", "Colour", "a", "b", "ab", "ba", "x", "y", "xy",
          "<b>", "</b>", "<B>", "<p class=\"note\">", "</p>", "<a href=\"x.html\">", "</a>",
          "<br/>", "&amp;", "&eacute;", "width:", "10", "2024", "3.5", "42px", "\"quoted\"",
          "naïve", "NAÏVE", "école", "ÉCOLE", "Straße", "Ωmega", "ωmega", "中文", "日本語", "€5",
          "über", "ÜBER", "_id", "foo_bar", "(", ")", ",", ".", ";", ":", "-", "!"]
with open(sys.argv[1], "w", encoding="utf-8", newline="\n") as out:
    for _ in range(3000):
        words = [rng.choice(pieces) for _ in range(rng.randint(0, 14))]
        line = ""
        for w in words:
            line += w + rng.choice(["", " ", " ", "  "])
        out.write(line.rstrip() + "\n")
PY

patterns=(
  'colou?r' '\d+' 'a|b' '(a)' '<b>(.*?)</b>' '<(\w+)[^>]*>' '\bthe\b' '\s+\w' '[A-Z][a-z]+'
  '\w+(?=:)' '(?<=<)/?\w+' '[^\x00-\x7F]+' '.{3}ole' 'x*y' '"[^"]*"' '&\w+;' '\d+(?:\.\d+)?px'
  '(?:ab)+' '\b\w{5,}\b' '[[:punct:]]{2}' '\p{Lu}\p{Ll}+' '^\S+' '\S+$' '(?!the)\b\w+'
  '<[^>]+>.*?</[^>]+>' 'ß|ss' 'É\w*'
)

failed=0
compare() {  # compare LABEL OUR-OPTIONS PCRE2GREP-OPTIONS PATTERN
  local ours theirs
  ours=$("$cli" grep --pcre $2 "$4" "$dir/lines.txt")
  [ $? -le 1 ] || { echo "quorel-cli failed on $4"; failed=1; return; }
  theirs=$(pcre2grep -U $3 --line-offsets -e "(*UCP)$4" "$dir/lines.txt" |
    awk -F'[:,]' '{ print $1 ":" $2 + 1 ":" $3 }')
  if [ "$ours" != "$theirs" ]; then
    echo "$1 '$4' differs from pcre2grep:"
    diff <(printf '%s\n' "$ours") <(printf '%s\n' "$theirs") | head -5
    failed=1
  fi
  [ -n "$ours" ] || { echo "$1 '$4' matched nothing: the lines do not exercise it"; failed=1; }
}
for p in "${patterns[@]}"; do
  compare "case-sensitive" "--case" "" "$p"
  compare "case-blind" "" "-i" "$p"
done
[ $failed -eq 0 ] || exit 1
echo "quorel-cli grep --pcre and pcre2grep agree on ${#patterns[@]} patterns, with and without case"
