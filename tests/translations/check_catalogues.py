#!/usr/bin/env python3
"""Fails when a catalogue in translations/ misses a text of the sources or translates one badly.

Each catalogue is scanned again from the sources into a scratch copy (scripts/lupdate.sh), so a
text added to the program without a translation shows up as unfinished. A translation must keep
the %1..%9 placeholders of its English text and, for a caption, its one keyboard accelerator."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def placeholders(text):
    return sorted(re.findall(r"%[1-9]", text))


def accelerators(text):
    # "&&" is a literal ampersand; "& " (with a space) is not an accelerator either.
    return len(re.findall(r"&[^&\s]", text.replace("&&", "")))


def problems_in(catalogue):
    found = []
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type", "")
            if kind in ("vanished", "obsolete"):
                continue
            where = f"{name}: {source!r}"
            if kind == "unfinished" or not (translation.text or "").strip():
                found.append(f"not translated: {where}")
                continue
            text = translation.text
            if placeholders(source) != placeholders(text):
                found.append(f"placeholders differ: {where} -> {text!r}")
            if accelerators(source) != accelerators(text):
                found.append(f"accelerators differ: {where} -> {text!r}")
    return found


def main():
    catalogues = sorted((ROOT / "translations").glob("*.ts"))
    if not catalogues:
        print("no catalogues in translations/")
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in catalogues:
            copy = Path(scratch) / catalogue.name
            shutil.copy(catalogue, copy)
            subprocess.run([str(ROOT / "scripts/lupdate.sh"), "-silent", "-ts", str(copy)],
                           check=True)
            problems = problems_in(copy)
            count = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
            print(f"{catalogue.name}: {count} texts, {len(problems)} problems")
            for problem in problems:
                print("  " + problem)
            failed = failed or bool(problems) or count == 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
