#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test through CTest.
# Usage: ./test.sh [ctest arguments], e.g. ./test.sh -L unit or ./test.sh -R TextStore
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh --tests
preset="${QUOREL_PRESET:-dev}"
# ./run.sh may have configured the release build without them.
cmake --preset "$preset" -DQUOREL_BUILD_TESTS=ON -DQUOREL_BUILD_BENCH=ON >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j"$(nproc)" "$@"
