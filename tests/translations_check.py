# SPDX-License-Identifier: MIT
"""Checks a translation against the sources:
    translations_check.py LUPDATE TS_FILE INCLUDE_DIR SOURCE...
lupdate runs over the sources into a copy of the .ts; the copy must come out
unchanged (no text new or vanished) and without a warning, and no message may
be unfinished. Each translation keeps its source's %1 … %9 and its number of
shortcut marks (&), so that arg() and the keyboard work in both languages."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

lupdate, ts, include, *sources = sys.argv[1:]
failures = []

with tempfile.TemporaryDirectory() as work:
    copy = Path(work) / Path(ts).name
    shutil.copy(ts, copy)
    run = subprocess.run([lupdate, "-I", include, "-locations", "none", "-no-ui-lines", *sources, "-ts", str(copy)],
                         capture_output=True, text=True)
    output = run.stdout + run.stderr
    print(output, end="")
    if run.returncode != 0:
        failures.append(f"lupdate failed with status {run.returncode}")
    warnings = [line for line in output.splitlines()
                if line.strip() and not line.startswith("Updating") and "source text(s)" not in line]
    if warnings:
        failures.append("lupdate warned: " + "; ".join(warnings))
    if copy.read_bytes() != Path(ts).read_bytes():
        diff = subprocess.run(["diff", "-u", ts, str(copy)], capture_output=True, text=True).stdout
        failures.append("the sources' texts differ from the translation's; run the nash2x2_window_lupdate target\n" + diff)

placeholder = re.compile(r"%\d")


def Marks(text):
    return text.replace("&&", "").count("&")


root = ET.parse(ts).getroot()
count = 0
for context in root.iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        count += 1
        source = message.findtext("source") or ""
        translation = message.find("translation")
        where = f"{name}: {source[:60]!r}"
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            failures.append(f"{where}: not translated")
            continue
        text = translation.text or ""
        if not text.strip():
            failures.append(f"{where}: empty translation")
        if sorted(placeholder.findall(source)) != sorted(placeholder.findall(text)):
            failures.append(f"{where}: placeholders differ in {text!r}")
        if Marks(source) != Marks(text):
            failures.append(f"{where}: shortcut marks differ in {text!r}")
        if re.search("[\u0400-\u04ff]", text):
            failures.append(f"{where}: Cyrillic left in {text!r}")

print(f"{count} messages checked")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
