#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# --report and --svg through the real program with no display: the PDF read
# back with poppler-utils (its text holds every listing line and the
# payoffs, its fonts are embedded, it is one A4 page), the SVG files parsed
# as XML (vectors and text, no embedded bitmap), and writes that fail.
#   export_test.py PROGRAM        (exit 77: poppler-utils missing, skipped)
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

program = sys.argv[1]
window_program = sys.argv[2]  # where the command line finds it
for tool in ("pdftotext", "pdffonts", "pdfinfo"):
    if shutil.which(tool) is None:
        print(f"{tool} not found (poppler-utils): skipped")
        sys.exit(77)

failures = []
environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
environment["LC_ALL"] = "C.UTF-8"

GAMES = {
    "pennies": ["1", "-1", "-1", "1", "-1", "1", "1"],
    "initial": ["10", "20", "0", "0", "10", "19", "15"],
    "b12-above": ["3", "0", "1", "2", "0", "-4", "2"],
}
SVG = "{http://www.w3.org/2000/svg}"


def run(arguments):
    done = subprocess.run([program, *arguments], capture_output=True, env=environment, timeout=120)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def blanks(text):
    return re.sub(r"\s+", " ", text).strip()


def check_pdf(name, path, listing, payoffs):
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True).stdout
    lines = [blanks(line) for line in text.splitlines()]
    for expected in listing:
        if blanks(expected) not in lines:
            failures.append(f"{name}: listing line {expected!r} not found in the PDF's text")
    flat = blanks(text)
    a11, b11, a12, b12, a21, b21, a22 = payoffs
    for cell in (f"{a11}; {b11}", f"{a12}; {b12}", f"{a21}; {b21}", f"{a22}; n"):
        if cell not in flat:
            failures.append(f"{name}: payoff cell {cell!r} not in the PDF's text")
    for word in ("Nash2x2", "q* =", "p*(n) =", "Показать p(q)"):
        if word not in flat:
            failures.append(f"{name}: {word!r} not in the PDF's text")
    fonts = subprocess.run(["pdffonts", path], capture_output=True, text=True).stdout.splitlines()[2:]
    if not fonts:
        failures.append(f"{name}: the PDF has no fonts, so no real text")
    for font in fonts:
        # name, type…, encoding, then emb sub uni and the object id
        if font.split()[-5] != "yes":
            failures.append(f"{name}: font not embedded: {font}")
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    if not re.search(r"^Pages:\s+1$", info, re.M):
        failures.append(f"{name}: not one page:\n{info}")
    if "(A4)" not in info:
        failures.append(f"{name}: not A4:\n{info}")


def check_svgs(name, folder, payoffs):
    files = sorted(os.listdir(folder))
    if files != ["above.svg", "at.svg", "below.svg", "player1.svg"]:
        failures.append(f"{name}: --svg wrote {files}")
        return
    b21 = payoffs[5]
    labels = {"below.svg": f"n<{b21}", "at.svg": f"n={b21}", "above.svg": f"n>{b21}"}
    for file in files:
        root = ElementTree.parse(os.path.join(folder, file)).getroot()
        tags = [element.tag.replace(SVG, "") for element in root.iter()]
        texts = ["".join(element.itertext()).strip() for element in root.iter(SVG + "text")]
        if "image" in tags:
            failures.append(f"{name}/{file}: an embedded image")
        if not any(tag in ("path", "line", "polyline", "polygon") for tag in tags):
            failures.append(f"{name}/{file}: no vector element")
        for expected in ["q", "p", "0", "1"] + ([labels[file]] if file in labels else []):
            if expected not in texts:
                failures.append(f"{name}/{file}: no text {expected!r} among {texts}")


with tempfile.TemporaryDirectory() as scratch:
    for name, payoffs in GAMES.items():
        status, listing, _ = run(payoffs)
        pdf = os.path.join(scratch, f"{name}.pdf")
        folder = os.path.join(scratch, name, "pictures")  # two levels missing: made
        status, out, err = run(["--report", pdf, "--svg", folder, *payoffs])
        if status != 0 or out:
            failures.append(f"{name}: status {status}, output {out!r}, errors {err!r}")
            continue
        check_pdf(name, pdf, listing.splitlines(), payoffs)
        check_svgs(name, folder, payoffs)

    # Writes that fail: a clear message on standard error, status 2, and no
    # file left behind.
    blocker = os.path.join(scratch, "a-file")
    with open(blocker, "w") as file:
        file.write("not a folder")
    pennies = GAMES["pennies"]
    failing = [
        ("missing folder", ["--report", os.path.join(scratch, "missing", "r.pdf")], "missing"),
        ("file as folder", ["--report", os.path.join(blocker, "r.pdf")], "a-file"),
        ("svg under a file", ["--svg", os.path.join(blocker, "pictures")], "a-file"),
        ("svg folder is a file", ["--svg", blocker], "a-file"),
    ]
    for name, arguments, quoted in failing:
        before = sorted(os.listdir(scratch))
        status, out, err = run([*arguments, *pennies])
        if status != 2 or out or quoted not in err or "Traceback" in err:
            failures.append(f"{name}: status {status}, output {out!r}, errors {err!r}")
        if sorted(os.listdir(scratch)) != before:
            failures.append(f"{name}: left {sorted(set(os.listdir(scratch)) - set(before))}")
    with open(blocker) as file:
        if file.read() != "not a folder":
            failures.append("a failed --svg changed the file in its way")

    # The two programs alone, placed as they are installed, nothing else of
    # ours beside them, write both the report and the SVGs.
    alone = os.path.join(scratch, "alone")
    command_line = os.path.join(alone, "bin", os.path.basename(program))
    window = os.path.normpath(os.path.join(os.path.dirname(command_line),
                                           os.path.relpath(window_program, os.path.dirname(program))))
    for source, target in ((program, command_line), (window_program, window)):
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy(source, target)
    pictures = os.path.join(scratch, "alone-pictures")
    report = os.path.join(scratch, "alone.pdf")
    done = subprocess.run([command_line, "--report", report, "--svg", pictures, *pennies], capture_output=True,
                          env=environment, timeout=120, cwd=alone)
    if done.returncode != 0 or done.stdout or done.stderr:
        failures.append(f"the programs alone: status {done.returncode}, output {done.stdout.decode()!r}, "
                        f"errors {done.stderr.decode()!r}")
    else:
        status, listing, _ = run(pennies)
        check_pdf("the programs alone", report, listing.splitlines(), pennies)
        check_svgs("the programs alone", pictures, pennies)
    left = sorted(os.path.join(root, name) for root, _, names in os.walk(alone) for name in names)
    if left != sorted([command_line, window]):
        failures.append(f"the programs alone left {left}")

    # The command line's own errors come first; nothing is written.
    target = os.path.join(scratch, "never.pdf")
    for arguments, message in [
        (["--report", target, "1", "-1", "x", "1", "-1", "1", "1"], "'x'"),
        (["--report", target, "1", "2"], "7 or 8 payoffs expected, 2 found."),
    ]:
        status, out, err = run(arguments)
        if status != 2 or message not in err or os.path.exists(target):
            failures.append(f"{arguments}: status {status}, errors {err!r}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
