#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""--sheet and --key through the real program with no display.

    sheet_test.py PROGRAM pdf     the PDF sheet and key read back with poppler-utils
    sheet_test.py PROGRAM latex   the LaTeX sheet and key compiled with pdflatex

The sheet's text holds every problem's command, in order; the key's listing
of each problem is the command line's listing of that problem's game
(`nash2x2 PAYOFFS`, the game read from the key's caption), with one diagram
and derivation heading per listed range; every word is at least 7 points
and within the margins of A4 (PDF), and LaTeX reports no line running into
the margin. Targets that may not be written are refused before either
file is. Exits 77 (skipped) when a tool is missing."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

program, mode = sys.argv[1], sys.argv[2]
tools = ["pdftotext", "pdfinfo", "pdffonts"] + (["pdflatex"] if mode == "latex" else [])
for tool in tools:
    if shutil.which(tool) is None:
        print(f"{tool} not found: skipped")
        sys.exit(77)

environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
environment["LC_ALL"] = "C.UTF-8"
failures = []

# language, seed, count, title (none: the default one), and the heading of
# a range's diagram in the key. Russian is left out of what is read back
# from pdflatex's PDF, whose Cyrillic fonts map no text.
RUNS = [
    ("ru", 7, 20, None, r"Диапазон [^:]*: рисунок"),
    ("en", 2027, 9, "Week 3: 50% & $x_1$ #1 {a} ~^\\ <tricky> \"quoted\"", r"Range [^:]*: diagram"),
]
# DejaVu Sans, the pages' font: the height of a word's box per point of size.
DEJAVU_BOX = 0.928 + 0.236
A4 = (595.0, 842.0)
MARGIN = 48.0


def run(arguments):
    done = subprocess.run([program, *arguments], capture_output=True, env=environment, timeout=300)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def flat(text):
    return re.sub(r"\s+", " ", text).strip()


def pdf_text(path):
    return subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], capture_output=True, check=True,
                          text=True).stdout


def listing_of(payoffs):
    status, out, err = run(payoffs)
    if status != 0:
        failures.append(f"nash2x2 {payoffs}: status {status}: {err}")
    return out.splitlines()


def check_commands(name, text, seed, count):
    """Every problem's command in the sheet, in the problems' order."""
    body = flat(text)
    commands = re.findall(r"nash2x2 --exercise --seed (\d+)-(\d+)", body)
    expected = [(str(seed), str(k)) for k in range(1, count + 1)]
    if commands != expected:
        failures.append(f"{name}: the sheet's commands are {commands}, not those of problems 1 to {count}")


def check_key(name, text, seed, count, range_heading, squeeze):
    """Each problem's listing is the command line's, with a diagram per range.
    `squeeze` makes the texts comparable where the document's typesetting
    changes blanks. Problems are found by their codes: "(code 7-3)"."""
    parts = re.split(rf"\(\S+ {seed}-(\d+)\)", flat(text))
    numbers = parts[1::2]
    if numbers != [str(k) for k in range(1, count + 1)]:
        failures.append(f"{name}: the key's problems are {numbers}")
        return
    for number, part in zip(numbers, parts[2::2]):
        caption = re.search(r"\(A11 ?(?:…|\. \. \.) ?B22\) = \(([^)]*(?:\([^)]*\)[^)]*)*)\)", part)
        if not caption:
            failures.append(f"{name}: problem {number} has no game caption")
            continue
        payoffs = [payoff.strip() for payoff in caption.group(1).split(",")]
        if len(payoffs) != 8:
            failures.append(f"{name}: problem {number}: the caption holds {payoffs}")
            continue
        listing = listing_of(payoffs)
        where = squeeze(part)
        place = 0
        for line in listing:
            found = where.find(squeeze(line), place)
            if found < 0:
                failures.append(f"{name}: problem {number}: the listing line {line!r} of `nash2x2 "
                                f"{' '.join(payoffs)}` is not in the key, in order:\n{part[:1500]}")
                break
            place = found + len(squeeze(line))
        claimed = len(re.findall(r"E= ", part))
        headings = len(re.findall(range_heading, part))
        if claimed != len(listing) or headings != len(listing):
            failures.append(f"{name}: problem {number}: {claimed} listing lines and {headings} range headings "
                            f"for the {len(listing)} ranges of the command line")


def check_pages(name, path):
    """A4, embedded DejaVu, every word at least 7 points and within the margins."""
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    if "(A4)" not in info:
        failures.append(f"{name}: not A4:\n{info}")
    for font in subprocess.run(["pdffonts", path], capture_output=True, text=True).stdout.splitlines()[2:]:
        if "DejaVu" not in font.split()[0] or font.split()[-5] != "yes":
            failures.append(f"{name}: a font other than DejaVu, or not embedded: {font}")
    boxes = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True).stdout
    page = 0
    for line in boxes.splitlines():
        if "<page " in line:
            page += 1
        word = re.search(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>', line)
        if not word:
            continue
        x0, y0, x1, y1 = (float(value) for value in word.groups()[:4])
        size = (y1 - y0) / DEJAVU_BOX
        if size < 7 - 0.01:
            failures.append(f"{name}: page {page}: {word.group(5)!r} at {size:.2f} points")
        if x0 < MARGIN - 0.5 or x1 > A4[0] - MARGIN + 0.5 or y0 < MARGIN - 0.5 or y1 > A4[1] - MARGIN + 0.5:
            failures.append(f"{name}: page {page}: {word.group(5)!r} at ({x0}, {y0})–({x1}, {y1}) leaves the margin")


def compile_latex(name, folder, stem):
    """pdflatex over folder/stem.tex; the PDF's text, or None on failure."""
    done = subprocess.run(["pdflatex", "-halt-on-error", "-interaction=nonstopmode", stem + ".tex"], cwd=folder,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    log = done.stdout.decode("utf-8", "replace")
    if done.returncode != 0:
        failures.append(f"{name}: pdflatex failed:\n{log[-3000:]}")
        return None
    if "Overfull \\hbox" in log:
        failures.append(f"{name}: a line runs into the margin:\n"
                        + "\n".join(line for line in log.splitlines() if "Overfull" in line))
    return pdf_text(os.path.join(folder, stem + ".pdf"))


def make(folder, stem, language, seed, count, title, suffix):
    sheet = os.path.join(folder, f"{stem}-sheet{suffix}")
    key = os.path.join(folder, f"{stem}-key{suffix}")
    arguments = ["--lang", language, "--sheet", sheet, "--key", key, "--count", str(count), "--seed", str(seed)]
    if title is not None:
        arguments += ["--title", title]
    status, out, err = run(arguments)
    if (status, out, err) != (0, "", ""):
        failures.append(f"{stem}: status {status}, output {out!r}, errors {err!r}")
        return None
    return sheet, key


def check_refusals(folder):
    """Targets refused before anything is written."""
    os.makedirs(os.path.join(folder, "folder.pdf"))
    same = os.path.join(folder, "same.pdf")
    other = os.path.join(folder, "other.tex")
    for name, sheet, key, message in [
        ("one file twice", same, os.path.join(folder, ".", "same.pdf"), "same.pdf"),
        ("a folder for the key", other, os.path.join(folder, "folder.pdf"), "folder.pdf"),
    ]:
        status, out, err = run(["--sheet", sheet, "--key", key, "--count", "2", "--seed", "1"])
        if status != 2 or message not in err or os.path.exists(same) or os.path.exists(other):
            failures.append(f"{name}: status {status}, errors {err!r}, in the folder {os.listdir(folder)}")
    status, _, err = run(["--sheet", same, "--count", "2", "--seed", "1"])
    if status != 2 or "--sheet needs --key FILE for its answer key" not in err or os.path.exists(same):
        failures.append(f"no --key: status {status}, errors {err!r}")


with tempfile.TemporaryDirectory() as folder:
    for language, seed, count, title, range_heading in RUNS:
        stem = f"{language}-{seed}"
        if mode == "pdf":
            made = make(folder, stem, language, seed, count, title, ".pdf")
            if not made:
                continue
            sheet, key = made
            sheet_text = pdf_text(sheet)
            check_commands(stem, sheet_text, seed, count)
            if title is not None and flat(title) not in flat(sheet_text):
                failures.append(f"{stem}: the title {title!r} is not on the sheet")
            check_key(stem, pdf_text(key), seed, count, range_heading, flat)
            check_pages(stem + " sheet", sheet)
            check_pages(stem + " key", key)
        else:
            # Fewer problems: pdflatex takes its time over the pictures.
            count = min(count, 6)
            made = make(folder, stem, language, seed, count, title, ".tex")
            if not made:
                continue
            sheet_text = compile_latex(stem + " sheet", folder, f"{stem}-sheet")
            if sheet_text is not None:
                check_commands(stem, sheet_text, seed, count)
            key_text = compile_latex(stem + " key", folder, f"{stem}-key")
            if key_text is not None and language == "en":
                # TeX sets its own blanks and signs: compare without blanks, with one minus and R.
                check_key(stem, key_text, seed, count, range_heading,
                          lambda text: re.sub(r"\s+", "", text).replace("−", "-").replace("ℝ", "R"))
        print(f"{stem} {mode}: done", flush=True)
    if mode == "pdf":
        check_refusals(os.path.join(folder, "refusals"))

for failure in failures:
    print("FAIL", failure)
sys.exit(1 if failures else 0)
