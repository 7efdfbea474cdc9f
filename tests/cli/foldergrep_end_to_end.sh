#!/usr/bin/env bash
# Runs the built quorel-cli grep -r on a folder: matches sorted by file, columns as the editor
# counts them, masks, subfolders, hidden folders, skipped files, exit codes.
set -u
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; exit 1; }

mkdir -p "$dir/site/sub" "$dir/site/.git" "$dir/site/.hidden"
printf '<p>caf\xc3\xa9 word</p>\r\n<p>Word</p>\r\n' > "$dir/site/b.htm"
printf 'x\tword\rword' > "$dir/site/a.css"
printf '<p>caf\xe9 word</p>\n' > "$dir/site/sub/c.html"
printf 'word\n' > "$dir/site/.git/d.txt"
printf 'word\n' > "$dir/site/.hidden/e.htm"
printf 'word\n' > "$dir/site/f.png"
printf 'word\0\1\2' > "$dir/site/g.txt"

out=$("$cli" grep -r word "$dir/site" 2> "$dir/err") || fail "grep -r word failed"
expected="$dir/site/a.css:1:10:4
$dir/site/a.css:2:1:4
$dir/site/b.htm:1:9:4
$dir/site/b.htm:2:4:4
$dir/site/sub/c.html:1:9:4"
[ "$out" = "$expected" ] || fail "plain search: $out"
grep -q "skipped 1 binary file(s) and 0 file(s) over 50 MB" "$dir/err" || fail "summary: $(cat "$dir/err")"

out=$("$cli" grep -r --case --no-subfolders --mask '*.htm' Word "$dir/site" 2>/dev/null) ||
  fail "grep -r with options failed"
[ "$out" = "$dir/site/b.htm:2:4:4" ] || fail "case, mask, no subfolders: $out"

out=$("$cli" grep -r --pcre 'caf\w' "$dir/site" 2>/dev/null) || fail "grep -r --pcre failed"
[ "$out" = "$dir/site/b.htm:1:4:4
$dir/site/sub/c.html:1:4:4" ] || fail "pcre in both encodings: $out"

"$cli" grep -r zzz "$dir/site" > "$dir/out" 2>/dev/null
[ $? -eq 1 ] || fail "no match did not exit 1"
[ -s "$dir/out" ] && fail "output without a match"

"$cli" grep -r --regex 'a**' "$dir/site" > "$dir/out" 2> "$dir/err"
[ $? -eq 2 ] || fail "a bad pattern did not exit 2"
[ "$(cat "$dir/err")" = "a** is invalid mask at (3)" ] || fail "bad pattern: $(cat "$dir/err")"

"$cli" grep -r word "$dir/nowhere" > "$dir/out" 2>/dev/null
[ $? -eq 2 ] || fail "a missing folder did not exit 2"

# A runaway pattern stops its file only; the others are listed and the exit says there was an error.
head -c 300000 /dev/zero | tr '\0' a > "$dir/site/long.txt"
printf 'abc\n' > "$dir/site/z.txt"
"$cli" grep -r --regex '{a*}*[b]' "$dir/site" > "$dir/out" 2> "$dir/err"
[ $? -eq 2 ] || fail "a runaway pattern did not exit 2"
grep -q "long.txt: .*needs too much work" "$dir/err" || fail "runaway message: $(cat "$dir/err")"
[ "$(cat "$dir/out")" = "$dir/site/z.txt:1:1:2" ] || fail "other files lost with the runaway one: $(cat "$dir/out")"

# The single-file grep is unchanged.
out=$("$cli" grep word "$dir/site/b.htm") || fail "single-file grep failed"
[ "$out" = $'1:10:4\n2:4:4' ] || fail "single-file grep: $out"
echo "quorel-cli grep -r works end to end"
