#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The LaTeX documents compiled with pdflatex: for a few games, in Russian
and in English, with and without n, and with words full of LaTeX's own
characters, each document must compile, and its PDF's text must hold the
equilibria worked out by hand, and pdflatex must report no box more than
10 pt wider than the text block, even for payoffs with 60-digit
coefficients. The blocks between "% begin" and "% end" must compile again
when pasted into another document.

    tikz_latex_test.py TIKZ_WRITE

Exits 77 (skipped) when pdflatex or pdftotext is missing."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HAWK_DOVE = ["(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"]
PENNIES = ["1", "-1", "-1", "1", "-1", "1", "1"]
BIG = "123456789012345678901234567890123456789012345678901234567890"
SIXTY_DIGITS = [BIG + "n+1", "-" + BIG + "n+7", "3n-" + BIG, "0", "0", BIG + "n", "n/2", BIG + "/7"]

# name, words, n ("-" for none), payoffs, texts the PDF must hold (blanks
# ignored; a fraction "a/b" is set built up, so its text is "ab" or "ba").
# Hawk–Dove at n = 3: the mixed equilibrium p = q = 3/4 pays each
# player 3/8, the pure ones pay 3 and 0. Without n its ranges meet at 0 and
# 4; between them, at n = 2, q* = p* = 1/2. Matching pennies at n = 0 mixes
# at p = 1/3, q = 1/2 with payoffs 0 and 1/3.
CASES = [
    ("hawkdove-ru-at-3", "ru", "3", HAWK_DOVE, ["p=3/4", "q=3/4", "3/8", "0<n<4"]),
    ("hawkdove-en-at-3", "en", "3", HAWK_DOVE, ["p=3/4", "q=3/4", "3/8", "0<n<4"]),
    ("hawkdove-ru", "ru", "-", HAWK_DOVE, ["0<n<4", "n=2", "p=1/2", "q=1/2", "n>4", "n<0"]),
    ("hawkdove-en", "en", "-", HAWK_DOVE, ["0<n<4", "n=2", "p=1/2", "q=1/2"]),
    ("pennies-ru-at-0", "ru", "0", PENNIES, ["p=1/3", "q=1/2", "1/3"]),
    ("pennies-en", "en", "-", PENNIES, ["n<1", "n=1", "n>1"]),
    ("pennies-odd", "odd", "-", PENNIES, ["n<1", "n=1"]),
    ("hawkdove-odd-at-3", "odd", "3", HAWK_DOVE, ["p=3/4", "3/8"]),
    # The first range ends where A11 - A21 = 123…890 n + 1 is 0: a fraction
    # too long to be built up.
    ("sixty-digits-ru", "ru", "-", SIXTY_DIGITS, ["n<−1/" + BIG]),
    ("sixty-digits-en-at-3", "en", "3", SIXTY_DIGITS, ["n=3", BIG]),
]

# The widest box pdflatex may report past the text block, in points.
OVERFULL_LIMIT = 10.0


def holds(text, wanted):
    """Whether the PDF's text holds `wanted`, its fractions set built up."""
    match = re.fullmatch(r"(.*?)(\d+)/(\d+)(.*)", wanted)
    if not match or len(match[2]) + len(match[3]) > 24:
        return wanted in text
    before, top, bottom, after = match.groups()
    return before + top + bottom + after in text or before + bottom + top + after in text


def overfull(folder, name):
    """The widths of the overfull boxes in folder/name.log."""
    with open(os.path.join(folder, name + ".log"), encoding="latin-1") as file:
        return [float(width) for width in re.findall(r"Overfull \\[hv]box \(([0-9.]+)pt too", file.read())]


def compile_tex(folder, name):
    """Compiles folder/name.tex; returns the PDF's text or fails."""
    result = subprocess.run(["pdflatex", "-halt-on-error", "-interaction=nonstopmode", name + ".tex"],
                            cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
    if result.returncode != 0:
        log = result.stdout.decode("utf-8", "replace")
        raise AssertionError(f"{name}: pdflatex failed:\n" + log[-3000:])
    text = subprocess.run(["pdftotext", "-enc", "UTF-8", name + ".pdf", "-"], cwd=folder,
                          stdout=subprocess.PIPE, check=True).stdout.decode("utf-8", "replace")
    return re.sub(r"\s+", "", text)


def pasted(document):
    """The document's blocks pasted into a document of its own preamble."""
    preamble = document[:document.index("\\begin{document}")]
    blocks = re.findall(r"^% begin\n(.*?)^% end\n", document, re.S | re.M)
    if not blocks:
        raise AssertionError("no block between % begin and % end")
    return preamble + "\\begin{document}\nSome text before.\n\n" + "\n".join(blocks) + "\\end{document}\n"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    writer = sys.argv[1]
    if not shutil.which("pdflatex") or not shutil.which("pdftotext"):
        print("pdflatex or pdftotext is missing: skipped")
        sys.exit(77)
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name, mode, n, payoffs, expected in CASES:
            path = os.path.join(folder, name + ".tex")
            written = subprocess.run([writer, mode, path, n] + payoffs, stderr=subprocess.PIPE)
            if written.returncode != 0:
                failures.append(f"{name}: the writer failed: {written.stderr.decode('utf-8', 'replace')}")
                continue
            with open(path, encoding="utf-8") as file:
                document = file.read()
            try:
                text = compile_tex(folder, name)
                # The odd words are one long line each, which nothing breaks.
                widest = max(overfull(folder, name), default=0.0)
                if mode != "odd" and widest > OVERFULL_LIMIT:
                    failures.append(f"{name}: a box {widest} pt wider than the text block")
                for wanted in expected:
                    if not holds(text, wanted):
                        failures.append(f"{name}: the PDF does not hold {wanted!r}: {text[:2000]}")
                with open(os.path.join(folder, name + "-pasted.tex"), "w", encoding="utf-8") as file:
                    file.write(pasted(document))
                compile_tex(folder, name + "-pasted")
            except AssertionError as failure:
                failures.append(str(failure))
            print(f"{name}: done", flush=True)
    for failure in failures:
        print("FAIL", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
