#!/usr/bin/env bash
# Runs the built quorel-cli check on real files: a page with problems in text and JSON, a clean
# page, several pages at once, a missing file, a binary file and a bad option.
set -u
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; exit 1; }

head='<!DOCTYPE html>
<html><head><title>t</title></head><body>'
printf '%s\n<p>\xc3\xa9<img src="http://x/a.png">\n</b><a href="gone.html">x</a></p>\n</body></html>\n' "$head" > "$dir/bad.html"
printf '%s\n<p>fine</p>\n</body></html>\n' "$head" > "$dir/good.html"

out=$(cd "$dir" && "$cli" check bad.html)
[ $? -eq 1 ] || fail "a page with errors did not exit 1"
expected='bad.html:3:5: warning: The picture has no alt text. [img-alt]
bad.html:4:1: error: This </b> closes nothing. [end-tag-stray]
bad.html:4:8: error: The file "gone.html" does not exist. [link-missing]'
[ "$out" = "$expected" ] || fail "text output: $out"

out=$("$cli" check --format json "$dir/bad.html")
[ $? -eq 1 ] || fail "JSON: a page with errors did not exit 1"
if command -v jq > /dev/null; then
  [ "$(jq length <<< "$out")" = 3 ] || fail "JSON: not three problems: $out"
  [ "$(jq -r '.[1] | "\(.line) \(.column) \(.severity) \(.rule)"' <<< "$out")" = "4 1 error end-tag-stray" ] ||
    fail "JSON: second problem: $out"
  [ "$(jq -r '.[0].message' <<< "$out")" = "The picture has no alt text." ] || fail "JSON message: $out"
  [ "$(jq -r '.[2].file' <<< "$out")" = "$dir/bad.html" ] || fail "JSON file: $out"
else
  grep -q '"rule": "end-tag-stray"' <<< "$out" || fail "JSON output: $out"
fi

out=$("$cli" check "$dir/good.html") || fail "a clean page did not exit 0"
[ -z "$out" ] || fail "a clean page printed: $out"
[ "$("$cli" check --format json "$dir/good.html")" = "[]" ] || fail "a clean page's JSON is not []"

"$cli" check --access 3 "$dir/good.html" > "$dir/out"
[ $? -eq 0 ] || fail "accessibility warnings alone did not exit 0"
grep -q ': warning: ' "$dir/out" || fail "no accessibility warnings at level 3: $(cat "$dir/out")"

"$cli" check --off end-tag-stray --off link-missing "$dir/bad.html" > "$dir/out"
[ $? -eq 0 ] || fail "a page with its errors switched off did not exit 0: $(cat "$dir/out")"

"$cli" check "$dir/good.html" "$dir/missing.html" "$dir/bad.html" > "$dir/out" 2> "$dir/err"
[ $? -eq 2 ] || fail "a missing file did not exit 2"
[ "$(cat "$dir/err")" = "quorel-cli: cannot read $dir/missing.html: No such file or directory" ] ||
  fail "missing file message: $(cat "$dir/err")"
[ "$(grep -c 'bad.html' "$dir/out")" = 3 ] || fail "the file after the missing one was not checked"
"$cli" check "$dir" > /dev/null 2> "$dir/err"
[ $? -eq 2 ] || fail "a folder did not exit 2"
grep -q "cannot read $dir: it is a folder" "$dir/err" || fail "folder message: $(cat "$dir/err")"

printf 'GIF89a\0\0\1' > "$dir/pic.gif"
out=$("$cli" check "$dir/pic.gif")
[ $? -eq 1 ] || fail "a binary file did not exit 1"
[ "$out" = "$dir/pic.gif:1:7: error: This is not a text page: it holds NUL bytes. [not-text]" ] ||
  fail "binary file: $out"

"$cli" check --format xml "$dir/good.html" > /dev/null 2> "$dir/err"
[ $? -eq 2 ] || fail "a bad format did not exit 2"
echo "quorel-cli check works end to end"
