#!/usr/bin/env bash
# Scans the program's sources for user-visible texts into the given catalogues (.ts files), keeping
# the translations already there. Texts the sources no longer have are dropped.
# Usage: scripts/lupdate.sh [lupdate options] CATALOGUE.ts...
# Besides Qt's tr() and QT_TRANSLATE_NOOP, the Qt-free layers' Translate() and
# QUOREL_TRANSLATE_NOOP (src/platform/translate.h) mark texts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate6 || true)"
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
exec "$lupdate" -tr-function-alias 'translate+=Translate,QT_TRANSLATE_NOOP+=QUOREL_TRANSLATE_NOOP' \
  -extensions cpp,h -locations none -no-obsolete "$root/src" "$@"
