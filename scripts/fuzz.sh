#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer) and runs each for a while on its committed seeds.
# A crash, leak or undefined behaviour found stops the run with a failure and leaves the input in
# build/fuzz/crashes/.
# Usage: scripts/fuzz.sh [seconds per target, default 30] [target...], e.g.
#        scripts/fuzz.sh 600 picture_fuzz urls_fuzz   runs those two for ten minutes each.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true

scripts/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Each target with the folders that seed it; what it finds goes to a scratch folder, so the
# committed seeds stay as they are.
declare -A seeds=(
  [schemefile_fuzz]="data/Syntax tests/data/schemes tests/data/schemes/malformed"
  [picturesize_fuzz]="tests/data/pictures"
  [jpegdecode_fuzz]="tests/data/pictures tests/data/jpegs"
  [picture_fuzz]="tests/data/pictures tests/data/jpegs"
  [rtfimport_fuzz]="tests/data/import/rtf"
  [htmlimport_fuzz]="tests/data/import/html"
  [journal_fuzz]="tests/data/journals"
  [fileload_fuzz]="tests/data/aswritten"
  [colouring_fuzz]="tests/data/colouring data/Syntax tests/data/schemes"
  [urls_fuzz]="tests/data/urls tests/data/golden/export"
  [regexpr_fuzz]="tests/data/patterns"
  [mainsettings_fuzz]="tests/data/settings"
  [sidefiles_fuzz]="tests/data/sidefiles data"
  [export_fuzz]="tests/data/export tests/data/golden/export tests/data/aswritten"
  [markup_fuzz]="tests/data/markup tests/data/aswritten"
  [check_fuzz]="tests/data/markup"
  [filesearch_fuzz]="tests/data/aswritten tests/data/markup"
)
declare -A dicts=(
  [schemefile_fuzz]="tests/fuzz/schemefile.dict"
)
# Options of single targets: the address scan is tried on long lines, where a slow scan shows
# as a timeout; the side files' inputs stay small enough for many runs a second.
declare -A options=(
  [urls_fuzz]="-max_len=262144 -timeout=10"
  [sidefiles_fuzz]="-max_len=8192"
  [markup_fuzz]="-max_len=16384"
  [filesearch_fuzz]="-max_len=65536"
)
mkdir -p build/fuzz/crashes
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${!seeds[@]}")
for target in "${targets[@]}"; do
  if [ -z "${seeds[$target]:-}" ]; then
    echo "fuzz.sh: no target named $target" >&2
    exit 2
  fi
  if [ ! -x "build/fuzz/bin/$target" ]; then
    echo "== $target: not built here (it needs Qt 6), left out"
    continue
  fi
  scratch=$(mktemp -d)
  echo "== $target: ${seconds} s on ${seeds[$target]}"
  args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build/fuzz/crashes/)
  [ -n "${dicts[$target]:-}" ] && args+=(-dict="${dicts[$target]}")
  # shellcheck disable=SC2206
  [ -n "${options[$target]:-}" ] && args+=(${options[$target]})
  # shellcheck disable=SC2086
  if ! "build/fuzz/bin/$target" "${args[@]}" "$scratch" ${seeds[$target]} 2>build/fuzz/$target.log; then
    tail -n 40 "build/fuzz/$target.log"
    echo "$target failed: the input is in build/fuzz/crashes/"
    rm -rf "$scratch"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "build/fuzz/$target.log" || true
  rm -rf "$scratch"
done
echo "fuzz targets ran without a crash"
