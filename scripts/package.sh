#!/usr/bin/env bash
# Builds the Debian package from a clean release build: build/package/quorel_<version>_<arch>.deb.
# Its dependencies come from the libraries the programs use (dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
rm -rf build/package
cmake --preset package >/dev/null
cmake --build --preset package
(cd build/package && cpack -G DEB)
ls build/package/quorel_*.deb
