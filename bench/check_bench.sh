#!/usr/bin/env bash
# Times quorel-cli check beside the markup checker alone (tidy -q -e) and html-validate on the
# same pages: ten real pages from Debian's installed documentation (copied under the build
# folder) in one run each, and a generated 20 MB page. Prints wall seconds and peak resident
# memory (MiB) of each and our time over tidy's: the goal is at most 1.2, as quorel-cli check
# runs the same markup checker plus the element index and its own rules.
#
# Each program: best of 3 runs, or one run when it takes more than 10 s; a run longer than
# 300 s is stopped and reported. The problems each found are counted from its output lines.
#
# Usage: bench/check_bench.sh [BUILD_DIR]   (default: build/release of this tree, built with
#   cmake --preset release && cmake --build --preset release --target quorel-cli gen-html)
# Installs html-validate with npm into BUILD_DIR/check-bench/npm when it is not there (never
# globally); without npm or the network its column is skipped.
set -euo pipefail
shopt -s inherit_errexit

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
build="$(cd "$build" && pwd)"
cli="$build/bin/quorel-cli"
gen="$build/bin/gen-html"
for program in "$cli" "$gen"; do
  if [ ! -x "$program" ]; then
    echo "check_bench: $program is missing; build the release preset first" >&2
    exit 1
  fi
done
if [ ! -x /usr/bin/time ]; then
  echo "== /usr/bin/time is missing: installing the time package"
  apt-get install -y time >/dev/null
fi
command -v tidy >/dev/null || { echo "check_bench: tidy is not installed" >&2; exit 1; }

bench="$build/check-bench"
work="$bench/work"
mkdir -p "$bench/pages" "$work"

# Ten real pages, the largest (under 600 KB) of ten packages' documentation, copied so that a run does not
# depend on what is installed later.
if [ "$(find "$bench/pages" -name '*.html' | wc -l)" -lt 10 ]; then
  rm -f "$bench/pages"/*.html
  find /usr/share/doc -name '*.html' -size +8k -size -600k -printf '%s %p\n' | sort -rn |
    awk '{ split($2, part, "/"); if (!(part[5] in seen)) { seen[part[5]] = 1; print $2 } }' |
    head -n 10 | while read -r file; do
      package=$(cut -d/ -f5 <<<"$file")
      cp "$file" "$bench/pages/$package-$(basename "$file")"
    done
fi
mapfile -t pages < <(find "$bench/pages" -name '*.html' | sort)
[ "${#pages[@]}" -ge 10 ] || { echo "check_bench: fewer than 10 pages under /usr/share/doc" >&2; exit 1; }
big="$bench/generated-20mb.html"
[ -s "$big" ] || "$gen" "$big" 410000 >/dev/null
echo "== pages: ${#pages[@]} from /usr/share/doc ($(cat "${pages[@]}" | wc -c) bytes), and a generated page of $(stat -c %s "$big") bytes"

validate="$bench/npm/node_modules/.bin/html-validate"
if [ ! -x "$validate" ] && command -v npm >/dev/null; then
  echo "== installing html-validate into $bench/npm"
  npm install --prefix "$bench/npm" --no-audit --no-fund html-validate >/dev/null 2>&1 || true
fi
# html-validate takes a configuration; the recommended rules are its usual run.
echo '{ "extends": ["html-validate:recommended"] }' >"$bench/htmlvalidate.json"

# run SECONDS_LIMIT COMMAND...: one run; prints "SECONDS KB LINES", or "timeout" past the limit.
# Finding problems is a checker's ordinary result: exit codes 0 to 2 count as a run.
run() {
  local limit="$1" status=0
  shift
  timeout "$limit" /usr/bin/time -f '%e %M' -o "$work/stats" "$@" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -eq 124 ]; then
    echo timeout
    return
  fi
  if [ "$status" -gt 2 ]; then
    echo "check_bench: failed ($status): $*" >&2
    head -5 "$work/err" >&2
    exit 1
  fi
  echo "$(tail -n 1 "$work/stats") $(cat "$work/out" "$work/err" | wc -l)"
}

# measure COMMAND...: best seconds, largest KB and output lines over up to three runs.
measure() {
  local best="" peak=0 lines=0 result secs kb n
  for _ in 1 2 3; do
    result=$(run 300 "$@")
    if [ "$result" = timeout ]; then
      echo timeout
      return
    fi
    read -r secs kb n <<<"$result"
    if [ -z "$best" ] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then best="$secs"; fi
    [ "$kb" -gt "$peak" ] && peak="$kb"
    lines="$n"
    awk -v a="$secs" 'BEGIN { exit !(a > 10) }' && break
  done
  echo "$best $peak $lines"
}

rows=()
ratios=()
# compare LABEL FILES...: the three programs on the files, each in one run.
compare() {
  local label="$1" ours tidy_result validate_result
  shift
  echo "== $label: quorel-cli check"
  ours=$(measure "$cli" check "$@")
  rows+=("$(printf '%-22s %-16s %s' "$label" "quorel-cli check" "$ours")")
  echo "== $label: tidy -q -e"
  tidy_result=$(measure tidy -q -e "$@")
  rows+=("$(printf '%-22s %-16s %s' "$label" "tidy -q -e" "$tidy_result")")
  if [ -x "$validate" ]; then
    echo "== $label: html-validate"
    validate_result=$(measure "$validate" --config "$bench/htmlvalidate.json" "$@")
    rows+=("$(printf '%-22s %-16s %s' "$label" "html-validate" "$validate_result")")
  fi
  ratios+=("$(awk -v l="$label" -v a="${ours%% *}" -v b="${tidy_result%% *}" 'BEGIN {
    if (b > 0) printf "%s: quorel-cli check takes %.2f times as long as tidy alone (%.2f s / %.2f s; goal <= 1.20)", l, a / b, a, b
    else printf "%s: tidy too fast to time (%.2f s), quorel-cli check %.2f s", l, b, a }')")
}

compare "10 real pages" "${pages[@]}"
compare "20 MB generated page" "$big"

echo
printf '%-22s %-16s %s\n' page program "seconds peak-KB output-lines"
for line in "${rows[@]}"; do echo "$line"; done
echo
for line in "${ratios[@]}"; do echo "$line"; done
