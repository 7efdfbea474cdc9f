#!/usr/bin/env bash
# Brings every catalogue in translations/ up to date with the sources; new texts come in marked
# unfinished, for the translator (Qt Linguist, or any editor) to fill in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/lupdate.sh" -ts "$root"/translations/*.ts
