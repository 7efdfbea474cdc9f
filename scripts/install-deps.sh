#!/usr/bin/env bash
# Installs the Debian packages Quorel needs; does nothing when all are present.
# Usage: scripts/install-deps.sh [--tests] [--package] [--fuzz]
#   (nothing)  what building and running the program needs (./run.sh)
#   --tests    also the test tools (./test.sh)
#   --package  also the tools that make and check the Debian package (scripts/package.sh)
#   --fuzz     also clang for the fuzz preset
# The fonts cover Latin, Greek and Cyrillic (DejaVu) and Chinese and Japanese (WenQuanYi Micro Hei)
# in the view.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins
  libjpeg62-turbo-dev libeditorconfig-dev fonts-liberation fonts-dejavu-core fonts-wqy-microhei
  libglib2.0-dev libpcre2-dev libtidy-dev libxxhash-dev libmimalloc-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  qt6-httpserver-dev qt6-websockets-dev
)
# The test programs' libraries and the tools the tests run.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool clang-format poppler-utils desktop-file-utils python3
  pcre2-utils tidy
  python3-pyatspi at-spi2-core dbus-daemon
)
# Tools a test uses when they are there and skips without: the live preview's real-browser test
# (Chromium, a large download). A machine that cannot fetch them still builds and tests.
optional_test_packages=(
  chromium
)
optional=()
# Making the package (CPack calls dpkg-shlibdeps) and checking it.
package_packages=(
  dpkg-dev fakeroot file lintian appstream desktop-file-utils
)
for option in "$@"; do
  case "$option" in
    --tests)
      packages+=("${test_packages[@]}")
      optional+=("${optional_test_packages[@]}")
      ;;
    --package) packages+=("${package_packages[@]}") ;;
    --fuzz) packages+=(clang) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
missing_optional=()
for p in "${optional[@]}"; do
  installed "$p" || missing_optional+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_optional[@]} -gt 0 ]; then
  echo "Installing (optional): ${missing_optional[*]}"
  if ! { $sudo apt-get update -qq && \
         $sudo apt-get install -y -qq --no-install-recommends "${missing_optional[@]}"; }; then
    echo "install-deps.sh: could not install ${missing_optional[*]}; the tests that need them" \
         "will be skipped" >&2
  fi
fi
