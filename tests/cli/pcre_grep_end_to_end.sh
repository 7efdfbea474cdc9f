#!/usr/bin/env bash
# Runs the built quorel-cli grep with Perl-compatible patterns on real files: matches, case,
# replacements with groups, a Windows-1252 file, a bad pattern, a missing group and a runaway
# pattern.
set -u
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; exit 1; }

printf '<b>bold</b> and <B>more</B>\r\ncolor, colour: 42\r\n\r\n' > "$dir/in.html"

out=$("$cli" grep --pcre 'colou?r|\d+' "$dir/in.html") || fail "grep --pcre failed"
[ "$out" = $'2:1:5\n2:8:6\n2:16:2' ] || fail "alternatives and digits: $out"

out=$("$cli" grep --pcre --case '<b>(.*?)</b>' "$dir/in.html") || fail "grep --pcre --case failed"
[ "$out" = "1:1:11" ] || fail "case-sensitive lazy group: $out"

"$cli" grep --pcre --replace '<strong>$1</strong>' '<b>(.*?)</b>' "$dir/in.html" > "$dir/out" ||
  fail "grep --replace failed"
printf '<strong>bold</strong> and <strong>more</strong>\r\ncolor, colour: 42\r\n\r\n' > "$dir/expected"  # every other byte as it was
cmp -s "$dir/out" "$dir/expected" || fail "replacement with a group: $(cat -A "$dir/out")"

out=$("$cli" grep --pcre --replace '${word}[$$]' '(?<word>colou?r)' "$dir/in.html") ||
  fail "grep --replace with a named group failed"
[ "$(printf '%s' "$out" | sed -n 2p)" = $'color[$], colour[$]: 42\r' ] || fail "named group: $out"

# Windows-1252: the code page's letters fold and are word characters.
printf 'Caf\xc9 caf\xe9 \x8a\x9a\r\n' > "$dir/cp.txt"
out=$("$cli" grep --pcre 'caf\w' "$dir/cp.txt") || fail "grep on Windows-1252 failed"
[ "$out" = $'1:1:4\n1:6:4' ] || fail "Windows-1252 letters: $out"
"$cli" grep --pcre --replace '<$0>' 'š+' "$dir/cp.txt" > "$dir/out" ||
  fail "replace on Windows-1252 failed"
printf 'Caf\xc9 caf\xe9 <\x8a\x9a>\r\n' > "$dir/expected"  # its final line end kept
cmp -s "$dir/out" "$dir/expected" || fail "Windows-1252 replacement: $(cat -A "$dir/out")"

"$cli" grep --pcre 'zzz' "$dir/in.html" > "$dir/out" && fail "no match reported as success"
"$cli" grep --pcre --replace 'x' 'zzz' "$dir/in.html" > "$dir/out" 2> "$dir/err"
[ $? -eq 1 ] || fail "a replacement without a match did not exit 1"
[ -s "$dir/err" ] && fail "a replacement without a match said: $(cat "$dir/err")"

"$cli" grep --pcre '(ab' "$dir/in.html" > "$dir/out" 2> "$dir/err"
[ $? -eq 2 ] || fail "a bad pattern did not exit 2"
[ "$(cat "$dir/err")" = "(ab is invalid at (4): missing closing parenthesis" ] ||
  fail "bad pattern message: $(cat "$dir/err")"

"$cli" grep --pcre --replace '$2' '(b)' "$dir/in.html" > "$dir/out" 2> "$dir/err"
[ $? -eq 2 ] || fail "a missing group did not exit 2"
[ "$(cat "$dir/err")" = "The replacement's \$2 names no group of the pattern" ] ||
  fail "missing group message: $(cat "$dir/err")"
[ -s "$dir/out" ] && fail "a failed replacement wrote the document"

head -c 40 /dev/zero | tr '\0' a > "$dir/long.txt"
"$cli" grep --pcre '^(a|aa)+$\d' "$dir/long.txt" > "$dir/out" 2> "$dir/err"
[ $? -eq 2 ] || fail "a runaway pattern did not stop with an error"
[ "$(cat "$dir/err")" = \
  'The pattern ^(a|aa)+$\d needs too much work on one line; the search was stopped' ] ||
  fail "runaway message: $(cat "$dir/err")"
echo "quorel-cli grep --pcre works end to end"
