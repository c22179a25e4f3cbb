# SPDX-License-Identifier: MIT
"""Checks a translation against the sources:
    translations_check.py [--plural-only] LUPDATE TS_FILE INCLUDE_DIR SOURCE...
lupdate runs over the sources into a copy of the .ts (with --plural-only, as
for the source language's plural forms, keeping only the counted texts); the
copy must come out unchanged (no text new or vanished) and without a warning,
and no message may be unfinished. Each translation keeps its source's %1 … %9
and its number of shortcut marks (&), so that arg() and the keyboard work in
both languages. A counted text ("%n …", numerus) has as many forms as its
language has plural forms, each with its %n; an English translation has no
Cyrillic left."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

arguments = sys.argv[1:]
plural_only = arguments[:1] == ["--plural-only"]
if plural_only:
    arguments = arguments[1:]
lupdate, ts, include, *sources = arguments
failures = []

# Qt's plural forms per language (QTranslator's numerus rules).
PLURAL_FORMS = {"en": 2, "ru": 3}

with tempfile.TemporaryDirectory() as work:
    copy = Path(work) / Path(ts).name
    shutil.copy(ts, copy)
    options = ["-pluralonly"] if plural_only else []
    run = subprocess.run([lupdate, *options, "-I", include, "-locations", "none", "-no-ui-lines", *sources,
                          "-ts", str(copy)], capture_output=True, text=True)
    output = run.stdout + run.stderr
    print(output, end="")
    if run.returncode != 0:
        failures.append(f"lupdate failed with status {run.returncode}")
    warnings = [line for line in output.splitlines()
                if line.strip() and not line.startswith(("Updating", "Stripping")) and "source text(s)" not in line]
    if warnings:
        failures.append("lupdate warned: " + "; ".join(warnings))
    if copy.read_bytes() != Path(ts).read_bytes():
        diff = subprocess.run(["diff", "-u", ts, str(copy)], capture_output=True, text=True).stdout
        failures.append("the sources' texts differ from the translation's; run the nash2x2_window_lupdate target\n" + diff)

placeholder = re.compile(r"%\d")


def Marks(text):
    return text.replace("&&", "").count("&")


root = ET.parse(ts).getroot()
language = (root.get("language") or "").split("_")[0]
if language not in PLURAL_FORMS:
    failures.append(f"{ts}: language {root.get('language')!r} has no known plural forms")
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
        counted = message.get("numerus") == "yes"
        if plural_only and not counted:
            failures.append(f"{where}: not a counted text in a file of plural forms")
        if counted:
            texts = [form.text or "" for form in translation.iter("numerusform")]
            if len(texts) != PLURAL_FORMS.get(language, len(texts)):
                failures.append(f"{where}: {len(texts)} plural forms, {language!r} has {PLURAL_FORMS.get(language)}")
            if "%n" not in source:
                failures.append(f"{where}: a counted text without %n")
            for text in texts:
                if "%n" not in text:
                    failures.append(f"{where}: the form {text!r} loses its %n")
        else:
            texts = [translation.text or ""]
        for text in texts:
            if not text.strip():
                failures.append(f"{where}: empty translation")
            if sorted(placeholder.findall(source)) != sorted(placeholder.findall(text)):
                failures.append(f"{where}: placeholders differ in {text!r}")
            if Marks(source) != Marks(text):
                failures.append(f"{where}: shortcut marks differ in {text!r}")
            if language != "ru" and re.search("[\u0400-\u04ff]", text):
                failures.append(f"{where}: Cyrillic left in {text!r}")

print(f"{count} messages checked")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
