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
BIG = "123456789012345678901234567890123456789012345678901234567890"
SIXTY_DIGITS = [BIG + "n+1", "-" + BIG + "n+7", "3n-" + BIG, "0", "0", BIG + "n", "n/2", BIG + "/7"]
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
    for word in ("Nash2x2", "q* =", "p*(n) =", "Ответ игрока 1"):
        if word not in flat:
            failures.append(f"{name}: {word!r} not in the PDF's text")
    # The small diagrams say what they show, both players' with n increasing.
    b21 = payoffs[5]
    captions = [f"Ответы обоих игроков при n{relation}{b21}" for relation in "<=>"]
    places = [flat.find(caption) for caption in captions]
    if -1 in places or places != sorted(places):
        failures.append(f"{name}: captions {captions} missing or out of order at {places}")
    check_pages(name, path, (1,))


def check_pages(name, path, pages):
    """Real text in embedded fonts on `pages` A4 pages."""
    fonts = subprocess.run(["pdffonts", path], capture_output=True, text=True).stdout.splitlines()[2:]
    if not fonts:
        failures.append(f"{name}: the PDF has no fonts, so no real text")
    for font in fonts:
        # name, type…, encoding, then emb sub uni and the object id
        if font.split()[-5] != "yes":
            failures.append(f"{name}: font not embedded: {font}")
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    found = re.search(r"^Pages:\s+(\d+)$", info, re.M)
    if not found or int(found.group(1)) not in pages:
        failures.append(f"{name}: not {pages} pages:\n{info}")
    if "(A4)" not in info:
        failures.append(f"{name}: not A4:\n{info}")


def diagram_text_heights(path):
    """The heights of the words from the all-ranges report's legend on, on
    every page: the texts of its diagrams and their captions."""
    layout = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True).stdout
    heights = []
    found = False
    for page in re.findall(r"<page .*?</page>", layout, re.S):
        words = [(float(y0), float(y1), word) for y0, y1, word in
                 re.findall(r'<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>', page)]
        # The legend over the diagrams opens with the first "ответ"; the
        # pages after it hold diagrams only.
        legend = 0 if found else next((y0 for y0, _, word in words if word == "ответ"), None)
        if legend is None:
            continue
        found = True
        heights += [(y1 - y0, word) for y0, y1, word in words if y0 >= legend - 1]
    return heights


def words_outside_text_block(path):
    """The words of a report at one n that leave the A4 page's text block
    (48 pt margins), its diagram left out: from its legend's first word
    "ответ" down to the heading "Вывод", the diagram's own labels are the
    diagram's to place."""
    layout = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True).stdout
    outside = []
    for number, page in enumerate(re.findall(r"<page .*?</page>", layout, re.S)):
        words = [(float(x0), float(y0), float(x1), float(y1), word) for x0, y0, x1, y1, word in re.findall(
            r'<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>', page)]
        legend = next((y0 for _, y0, _, _, word in words if word == "ответ"), None)
        end = next((y0 for _, y0, _, _, word in words if word == "Вывод"), 842)
        for x0, y0, x1, y1, word in words:
            if legend is not None and legend - 1 <= y0 < end:
                continue
            if x0 < 47 or x1 > 595 - 47 or y0 < 47 or y1 > 842 - 47:
                outside.append((number + 1, round(x0), round(y0), round(x1), round(y1), word[:40]))
    return outside


def pdf_text(path):
    return blanks(subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True).stdout)


def svg_texts(path):
    root = ElementTree.parse(path).getroot()
    return ["".join(element.itertext()).strip() for element in root.iter(SVG + "text")]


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

    # The solution at one n, for games given as eight payoffs and as seven,
    # checked against equilibria and payoffs worked out by hand.
    hawk_dove = ["(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"]
    at_n_cases = [
        # At n = 3: A11 = B11 = -1/2, A12 = B21 = 3, B12 = A21 = 0, A22 = B22 = 3/2.
        # (s11;s22) pays 3 and 0, (s12;s21) 0 and 3; in the mixed one each is
        # indifferent at 3/4 and gets 3/4 * (-1/2) + 1/4 * 3 = 3/8.
        ("hawk-dove", ["--n", "3", *hawk_dove],
         ["(s11;s22) 3 0", "(s12;s21) 0 3", "(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=3/4) 3/8 3/8",
          "n = 3"]),
        # Matching pennies at n = 1/3: player 2 is indifferent at
        # p = (n-1)/(n-3) = 1/4, player 1 at q = 1/2; player 1 gets
        # 1/2 - 1/2 = 0, player 2 -1/4 + 3/4 = 1/2.
        ("pennies at 1/3", ["--n", "1/3", *GAMES["pennies"]],
         ["(p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/4, q=1/2) 0 1/2", "n = 1/3"]),
        # Matching pennies at n = 5 > B21: (s12;s22) alone, paying 1 and 5.
        ("pennies at 5", ["--n", "5", *GAMES["pennies"]], ["(s12;s22) 1 5", "n = 5"]),
    ]
    for name, arguments, expected in at_n_cases:
        pdf = os.path.join(scratch, "at-n.pdf")
        status, out, err = run(["--report", pdf, *arguments])
        if status != 0 or out or err:
            failures.append(f"{name}: status {status}, output {out!r}, errors {err!r}")
            continue
        text = pdf_text(pdf)
        for row in expected:
            if row not in text:
                failures.append(f"{name}: {row!r} not in the PDF's text:\n{text}")
        check_pages(name, pdf, (1, 2))

    # Payoffs with 60-digit coefficients: their tables, the equilibria's
    # table, the line and the derivation wrap inside the text block.
    for n in ("3", "-7/3"):
        pdf = os.path.join(scratch, "long.pdf")
        status, out, err = run(["--report", pdf, "--n", n, "--", *SIXTY_DIGITS])
        if status != 0 or out or err:
            failures.append(f"60 digits at {n}: status {status}, output {out!r}, errors {err!r}")
            continue
        outside = words_outside_text_block(pdf)
        if outside:
            failures.append(f"60 digits at {n}: words outside the text block: {outside[:8]}")
        if BIG[:30] not in pdf_text(pdf).replace(" ", ""):
            failures.append(f"60 digits at {n}: the payoffs' digits are not in the PDF's text")

    # Eight payoffs over all n: the listing by ranges, one diagram per range.
    status, listing, _ = run(hawk_dove)
    pdf = os.path.join(scratch, "ranges.pdf")
    status, out, err = run(["--report", pdf, *hawk_dove])
    if status != 0 or out or err:
        failures.append(f"ranges: status {status}, output {out!r}, errors {err!r}")
    else:
        text = pdf_text(pdf)
        for line in listing.splitlines():
            if blanks(line) not in text:
                failures.append(f"ranges: listing line {line!r} not in the PDF's text")
        # Under the listing, the diagrams' captions one after another.
        place = text.find("e = B21 − B22")
        places = []
        for caption in ("n<0 (", "n=0 ", "0<n<4 (", "n=4 ", "n>4 ("):
            place = text.find(caption, place + 1) if place >= 0 else -1
            places.append(place)
        if -1 in places:
            failures.append(f"ranges: the ranges' captions missing or out of order at {places}:\n{text}")
        check_pages("ranges", pdf, (1,))

    # The diagrams' texts readable on paper: no word under 7 pt high on A4,
    # for a game of five ranges on one page, one of seven ranges on two, and
    # one with 60-digit coefficients.
    readable_cases = [
        ("five ranges", hawk_dove, (1,)),
        ("seven ranges", ["n-1", "n-3", "0", "0", "0", "n-4", "n-2", "0"], (2,)),
        ("sixty digits", SIXTY_DIGITS, (1, 2)),
    ]
    for name, payoffs, pages in readable_cases:
        pdf = os.path.join(scratch, "readable.pdf")
        status, out, err = run(["--report", pdf, "--", *payoffs])
        if status != 0 or out or err:
            failures.append(f"{name}: status {status}, output {out!r}, errors {err!r}")
            continue
        heights = diagram_text_heights(pdf)
        if len(heights) < 10:
            failures.append(f"{name}: the diagrams' texts not found: {heights}")
        small = [(round(height, 2), word) for height, word in heights if height < 7]
        if small:
            failures.append(f"{name}: texts under 7 pt on the diagrams: {small[:10]}")
        check_pages(name, pdf, pages)

    # Numbers by the page's language: an English page writes a point, a
    # Russian one the locale's separator.
    russian_locale = "ru_RU.utf8" in subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
    number_cases = [("english", "C.UTF-8", ["--lang", "en"], "q* = 0.5")]
    if russian_locale:
        number_cases += [("english under a Russian locale", "ru_RU.UTF-8", ["--lang", "en"], "q* = 0.5"),
                         ("russian under a Russian locale", "ru_RU.UTF-8", ["--lang", "ru"], "q* = 0,5")]
    for name, locale, arguments, expected in number_cases:
        pdf = os.path.join(scratch, "numbers.pdf")
        done = subprocess.run([program, *arguments, "--report", pdf, *GAMES["pennies"]], capture_output=True,
                              env={**environment, "LC_ALL": locale}, timeout=120)
        if done.returncode != 0:
            failures.append(f"{name}: status {done.returncode}, errors {done.stderr.decode()!r}")
            continue
        text = pdf_text(pdf)
        if expected not in text:
            failures.append(f"{name}: {expected!r} not in the PDF's text:\n{text}")

    # q* in the SVG files reduced and whole: A11 - A21 = A22 - A12 = 2 gives
    # 2/4, written 1/2.
    folder = os.path.join(scratch, "halves")
    status, out, err = run(["--svg", folder, "2", "1", "0", "0", "0", "1", "2"])
    for file in ("player1.svg", "below.svg", "at.svg", "above.svg"):
        texts = svg_texts(os.path.join(folder, file)) if status == 0 else []
        if "1/2" not in texts or any(text.endswith("/") for text in texts):
            failures.append(f"halves/{file}: q* not written 1/2 whole: {texts} (status {status}, {err!r})")

    # Eight payoffs: one file per range in increasing n; at one n, one file.
    svg_cases = [
        ("ranges", [*hawk_dove], [f"range{i}.svg" for i in range(1, 6)]),
        ("eight at n", ["--n", "3", *hawk_dove], ["diagram.svg"]),
        ("seven at n", ["--n", "1/3", *GAMES["pennies"]], ["diagram.svg"]),
    ]
    for name, arguments, files in svg_cases:
        folder = os.path.join(scratch, "svg-" + name.replace(" ", "-"))
        status, out, err = run(["--svg", folder, *arguments])
        if status != 0 or out or err:
            failures.append(f"{name}: status {status}, output {out!r}, errors {err!r}")
            continue
        if sorted(os.listdir(folder)) != sorted(files):
            failures.append(f"{name}: --svg wrote {sorted(os.listdir(folder))}")
            continue
        for file in files:
            root = ElementTree.parse(os.path.join(folder, file)).getroot()
            tags = [element.tag.replace(SVG, "") for element in root.iter()]
            if "image" in tags or not any(tag in ("path", "polyline", "polygon", "line") for tag in tags):
                failures.append(f"{name}/{file}: not vectors: {set(tags)}")
    texts = "".join(svg_texts(os.path.join(scratch, "svg-ranges", "range3.svg")))
    if "0<n<4" not in texts or "q* = 1/2" not in texts:  # drawn at n = 2
        failures.append(f"range3.svg: {texts!r}")
    texts = "".join(svg_texts(os.path.join(scratch, "svg-eight-at-n", "diagram.svg")))
    if "n = 3" not in texts or "q* = 3/4" not in texts or "p* = 3/4" not in texts:
        failures.append(f"diagram.svg at n = 3: {texts!r}")

    # The new names are checked as the four views' are: a link, a folder or
    # a device where a file would go is refused before anything is written.
    for name, arguments, planted in [
        ("link among the ranges", hawk_dove, "range2.svg"),
        ("folder as the diagram", ["--n", "3", *hawk_dove], "diagram.svg"),
        ("link as the diagram", ["--n", "1", *GAMES["pennies"]], "diagram.svg"),
    ]:
        folder = os.path.join(scratch, "planted-" + name.replace(" ", "-"))
        os.makedirs(folder)
        target = os.path.join(folder, planted)
        outside = os.path.join(scratch, "outside-" + name.replace(" ", "-"))
        if name.startswith("folder"):
            os.makedirs(target)
        else:
            os.symlink(outside, target)
        before = sorted(os.listdir(folder))
        status, out, err = run(["--svg", folder, *arguments])
        if status != 2 or out or planted not in err:
            failures.append(f"{name}: status {status}, output {out!r}, errors {err!r}")
        if sorted(os.listdir(folder)) != before or os.path.exists(outside):
            failures.append(f"{name}: wrote {sorted(os.listdir(folder))}")

    # The report and the LaTeX document named alike, directly or by another
    # spelling of the path, or both on standard output: nothing is written.
    same = os.path.join(scratch, "same")
    os.makedirs(same)
    for report, tikz in [(os.path.join(same, "x"), os.path.join(same, "x")),
                         (os.path.join(same, "x"), os.path.join(same, ".", "x")), ("-", "-")]:
        status, out, err = run(["--report", report, "--tikz", tikz, *GAMES["pennies"]])
        if status != 2 or out or not err or os.listdir(same):
            failures.append(f"--report {report} --tikz {tikz}: status {status}, errors {err!r}, "
                            f"wrote {os.listdir(same)}")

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
