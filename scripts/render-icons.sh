#!/usr/bin/env bash
# Renders desktop/icons/quorel.svg into the PNG sizes committed beside it (run after changing the
# drawing; needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" quorel.svg -o "$size.png"
done
