#!/usr/bin/env bash
# The built programs' options, with no display at all: --help and --version answer and exit 0,
# an unknown option or one without its value is refused with exit code 2, and "--" makes a name
# that starts with "-" a file name.
set -u
quorel="$1"
cli="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "$1"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out=$("$quorel" --version 2>&1) || fail "quorel --version failed: $out"
[[ "$out" =~ ^quorel\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "quorel --version printed: $out"
out=$("$quorel" -v 2>&1) || fail "quorel -v failed: $out"
[[ "$out" == quorel\ * ]] || fail "quorel -v printed: $out"

out=$("$quorel" --help 2>&1) || fail "quorel --help failed: $out"
for word in "Usage: quorel" --print-to-pdf --recover --version --margin '[--] [file...]'; do
  [[ "$out" == *"$word"* ]] || fail "quorel --help does not mention $word: $out"
done
# Qt's own options are Qt's business and stay out of the help.
[[ "$out" == *platform* ]] && fail "quorel --help lists Qt's options: $out"
"$quorel" -h > /dev/null 2>&1 || fail "quorel -h failed"

"$quorel" --frobnicate page.html > "$dir/out" 2> "$dir/err"
code=$?
[ "$code" = 2 ] || fail "an unknown option exits with $code"
grep -q "frobnicate" "$dir/err" || fail "the message does not name the option: $(cat "$dir/err")"
[ -s "$dir/out" ] && fail "an unknown option printed on stdout"

"$quorel" --recover > /dev/null 2> "$dir/err"
code=$?
[ "$code" = 2 ] || fail "--recover without a journal exits with $code"
"$quorel" --header page.html > /dev/null 2> "$dir/err"
code=$?
[ "$code" = 2 ] || fail "--header without --print-to-pdf exits with $code"
grep -q -- "--print-to-pdf" "$dir/err" || fail "the message does not say why: $(cat "$dir/err")"

# Printing needs no display either; after "--" a name starting with "-" is the file.
printf '<p>dash</p>\n' > "$dir/-page.html"
(cd "$dir" && "$quorel" --print-to-pdf out.pdf --header -- -page.html) ||
  fail "printing a file named -page.html failed"
[ -s "$dir/out.pdf" ] || fail "no PDF for -page.html"

# A build tree reads the shipped files beside the program, and the user's own copies first.
bin=$(dirname "$quorel")
export XDG_DATA_HOME="$dir/data"
out=$("$quorel" --side-files 2>&1) || fail "quorel --side-files failed: $out"
for line in "Syntax: $bin/Syntax/" "scheme CSS: $bin/Syntax/CSS.sch" "Items.txt: $bin/Items.txt" \
    "Readme.txt: $bin/Readme.txt" "Help/index.html: $bin/Help/index.html"; do
  [[ "$out" == *"$line"* ]] || fail "quorel --side-files does not say \"$line\": $out"
done
mkdir -p "$dir/data/Quorel"
printf 'Mine\n' > "$dir/data/Quorel/Items.txt"
out=$("$quorel" --side-files 2>&1) || fail "quorel --side-files failed: $out"
[[ "$out" == *"Items.txt: $dir/data/Quorel/Items.txt"* ]] || fail "the user's copy: $out"

out=$("$cli" --version 2>&1) || fail "quorel-cli --version failed: $out"
[[ "$out" =~ ^quorel-cli\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "quorel-cli --version printed: $out"
out=$("$cli" --help 2>&1) || fail "quorel-cli --help failed: $out"
[[ "$out" == *"usage: quorel-cli"* && "$out" == *--version* ]] || fail "quorel-cli --help: $out"
"$cli" --frobnicate > /dev/null 2> "$dir/err"
code=$?
[ "$code" = 2 ] || fail "quorel-cli with an unknown option exits with $code"
grep -q "unknown option '--frobnicate'" "$dir/err" || fail "quorel-cli said: $(cat "$dir/err")"
exit 0
