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
  libglib2.0-dev libpcre2-dev libtidy-dev libxxhash-dev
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
# Making the package (CPack calls dpkg-shlibdeps) and checking it.
package_packages=(
  dpkg-dev fakeroot file lintian appstream desktop-file-utils
)
for option in "$@"; do
  case "$option" in
    --tests) packages+=("${test_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --fuzz) packages+=(clang) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
