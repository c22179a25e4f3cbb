#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The real program on the command line, with no display: output byte for
# byte, errors and exit statuses, and every JSON line parsed back.
#   binary_test.py PROGRAM GROUP      (GROUP: examples, errors, batch, json, check, grade)
import json
import os
import subprocess
import sys

program = sys.argv[1]
group = sys.argv[2]
failures = []

# No X, no Wayland, no Qt platform chosen: a command-line run needs none.
environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
environment["LC_ALL"] = "C.UTF-8"

PENNIES = ["1", "-1", "-1", "1", "-1", "1", "1"]
INITIAL = ["10", "20", "0", "0", "10", "19", "15"]
# Hawk-Dove with value V = n and cost 4.
HAWK_DOVE = ["(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"]
HAWK_DOVE_LISTING = (
    "E=  (s12;s22),  n<0\n"
    "E=  (s12;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s22, p[0;1]),  n=0\n"
    "E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, q=n/4),  0<n<4\n"
    "E=  (s11;q*s21+(1-q)*s22, q[0;1]),  (p*s11+(1-p)*s12;s21, p[0;1]),  n=4\n"
    "E=  (s11;s21),  n>4\n").encode()


def run(arguments, stdin=b"", locale=None):
    env = dict(environment, LC_ALL=locale) if locale else environment
    done = subprocess.run([program, *arguments], input=stdin, capture_output=True, env=env, timeout=60)
    return done.returncode, done.stdout, done.stderr


def expect(name, arguments, out, err=b"", status=0, stdin=b""):
    got = run(arguments, stdin)
    if got != (status, out, err):
        failures.append(f"{name}: expected {(status, out, err)!r}, got {got!r}")


def expect_same_as(arguments):
    return run(arguments)[1]


def parse_lines(name, out):
    objects = []
    text = out.decode("utf-8")  # fails on anything but UTF-8
    if not text.endswith("\n"):
        failures.append(f"{name}: output does not end in a newline")
    for line in text.splitlines():
        try:
            value = json.loads(line)
        except json.JSONDecodeError as error:
            failures.append(f"{name}: not JSON ({error}): {line!r}")
            continue
        if not isinstance(value, dict):
            failures.append(f"{name}: not an object: {line!r}")
        objects.append(value)
    return objects


def examples():
    expect("pennies at 0", ["--n", "0", *PENNIES],
           b"E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/3, q=1/2),  n=0\n")
    expect("pennies at 1", ["--n", "1", *PENNIES], b"E=  (s12;q*s21+(1-q)*s22, q[0;1/2]),  n=1\n")
    expect("initial at 25", ["--n", "25", *INITIAL], b"E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/13;1]),  n=25\n")
    expect("--n=", ["--n=25", *INITIAL], b"E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/13;1]),  n=25\n")
    expect("plain listing", PENNIES,
           b"E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-1)/(n-3), q=0.5),  n<1\n"
           b"E=  (s12;q*s21+(1-q)*s22, q[0;0.5]),  n=1\n"
           b"E=  (s12;s22),  n>1\n")
    # The plain listing takes the locale's separator; JSON keeps the point.
    if "ru_ru.utf8" in subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower():
        _, out, _ = run(PENNIES, locale="ru_RU.UTF-8")
        if b"q=0,5),  n<1\n" not in out:
            failures.append(f"Russian plain listing: {out!r}")
        _, out, _ = run(["--json", *PENNIES], locale="ru_RU.UTF-8")
        if b"q=0.5)" not in out:
            failures.append(f"Russian JSON listing: {out!r}")
    # Eight payoffs: one line per range of n, exact.
    expect("hawk-dove", HAWK_DOVE, HAWK_DOVE_LISTING)
    expect("3/2n", ["3/2n", "1", "0", "0", "0", "0", "1", "3"],
           "E=  (s12;s22),  n<0\n"
           "E=  (s12;s22),  (p*s11+(1-p)*s12;s21, p[3/4;1]),  n=0\n"
           "E=  (s11;s21),  (s12;s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=2/(3n+2)),  n>0\n".encode())
    expect("no n at all", ["3", "1", "0", "0", "0", "0", "1", "3"],
           "E=  (s11;s21),  (s12;s22),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=1/4),  n∈ℝ\n".encode())
    expect("hawk-dove at 3", ["--n", "3", *HAWK_DOVE],
           b"E=  (s11;s22),  (s12;s21),  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=3/4, q=3/4),  n=3\n")
    # Blanks inside one argument, a unary minus that is no option.
    expect("blanks and signs", [" 2n - 1 ", "-n", "-(n+1)", "0", "0", "0", "0", "0"],
           expect_same_as(["2n-1", "-n", "-n-1", "0", "0", "0", "0", "0"]))
    # Eight payoffs are always written in the general form, even as the
    # seven-payoff game.
    status, out, _ = run([*PENNIES, "n"])
    if status != 0 or b"q=1/2" not in out or b"0.5" in out:
        failures.append(f"pennies with n: {status} {out!r}")
    expect("version", ["--version"], b"nash2x2 1.0.0\n")
    status, out, err = run(["--help"])
    text = out.decode("utf-8")
    if status != 0 or err or "Использование" not in text:
        failures.append(f"help: {status} {out!r} {err!r}")
    for option in ("--json", "--n", "--batch", "--explore", "--lang", "--help", "--version"):
        if option not in text:
            failures.append(f"help does not name {option}")
    # In English by --lang or by the user's languages; C stays Russian.
    for name, arguments, extra, word in (
            ("--lang en", ["--lang", "en", "--help"], {}, "Usage:"),
            ("--lang ru", ["--lang", "ru", "--help"], {"LANGUAGE": "en", "LC_ALL": "en_US.UTF-8"}, "Использование"),
            ("English locale", ["--help"], {"LANGUAGE": "en", "LC_ALL": "en_US.UTF-8"}, "Usage:"),
            ("C locale", ["--help"], {"LANGUAGE": "en", "LC_ALL": "C"}, "Использование")):
        done = subprocess.run([program, *arguments], capture_output=True, env=dict(environment, **extra), timeout=60)
        text = done.stdout.decode("utf-8")
        if done.returncode != 0 or done.stderr or not text.startswith(word) or "--lang" not in text:
            failures.append(f"help, {name}: {done.returncode} {done.stdout[:40]!r} {done.stderr!r}")


def errors():
    expect("bad payoff", ["abc", "1", "2", "3", "4", "5", "6"], b"", b"'abc' is not a valid integer value.\n", 2)
    expect("too few", ["1", "2", "3"], b"", b"7 or 8 payoffs expected, 3 found.\n", 2)
    expect("too many", [*PENNIES, "1", "2"], b"", b"7 or 8 payoffs expected, 9 found.\n", 2)
    expect("json alone", ["--json"], b"", b"7 or 8 payoffs expected, 0 found.\n", 2)
    for value in (".5", "5.", "7/-3", "1e3", "", "1 5", "1" * 201):
        expect(f"n {value!r}", ["--n", value, *PENNIES], b"",
               b"'" + value.encode() + b"' is not a valid value of n.\n", 2)
    expect("n over zero", ["--n", "1/0", *PENNIES], b"", b"'1/0' divides by zero.\n", 2)
    # Blanks around a value, and values of any size, as the listing writes them.
    for value, written in ((" 5", "5"), ("9223372036854775808", "9223372036854775808"),
                           ("1000000000000000000000000", "1000000000000000000000000")):
        expect(f"n {value!r}", ["--n", value, *PENNIES], f"E=  (s12;s22),  n={written}\n".encode(), b"", 0)
    for arguments in (["--bogus", *PENNIES], ["--json=yes", *PENNIES], [*PENNIES, "--n"], ["--batch", "1"],
                      ["--lang", "fr", *PENNIES]):
        status, out, err = run(arguments)
        lines = err.decode().splitlines()
        if status != 2 or out or len(lines) != 2 or not lines[1].startswith("usage: nash2x2"):
            failures.append(f"usage error {arguments}: {status} {out!r} {err!r}")
    expect("bad n in batch", ["--batch", "--n", "x"], b"", b"'x' is not a valid value of n.\n", 2, b"1 2 3 4 5 6 7\n")
    # A bad expression: its message alone, no usage line.
    for text, message in (("2n+", "is not a valid expression in n."), ("n2", "is not a valid expression in n."),
                          ("n*n", "is not linear in n."), ("1/(n-1)", "is not linear in n."),
                          ("n/0", "divides by zero."), ("1e3", "is not a valid expression in n.")):
        expect(f"expression {text}", ["1", "2", "3", "4", "5", "6", "7", text], b"",
               f"'{text}' {message}\n".encode(), 2)
    expect("-word", ["-word", *PENNIES], b"", b"unknown option '-word'\n" + run(["--bogus"])[2].split(b"\n", 1)[1], 2)


def batch():
    lines = [
        b"# homework, week 3",
        b"",
        b"1 -1 -1 1 -1 1 1",
        b"  \t",
        b"10,20,0,0,10,19,15\r",
        b"1,,2,3,4,5,6",
        b"1 2 3",
        b"1 2 3 4 5 6 \xff\xfe\"\\",
        b"9" * 5000,
        b"   # indented comment",
        b"1\t2\t3\t4\t5\t6\t7",
        b"(n-4)/2 (n-4)/2 n 0 0 n n/2 n/2  # hawk-dove",
        b"1 2 3 4 5 6 7 n*n",
        b"1 2 3 4 5 6 7 8 9",
    ]
    stdin = b"\n".join(lines)  # the last line has no newline
    for extra in ([], ["--n", "5/2"]):
        status, out, err = run(["--batch", *extra], stdin)
        name = f"batch {extra}"
        if status != 1 or err:
            failures.append(f"{name}: status {status}, stderr {err!r}")
        objects = parse_lines(name, out)
        got = [(o.get("line"), o.get("error")) for o in objects]
        want = [(3, None), (5, None), (6, "'' is not a valid integer value."), (7, "7 or 8 payoffs expected, 3 found."),
                (8, "'\ufffd\ufffd\"\\' is not a valid integer value."), (9, "line too long."), (11, None),
                (12, None), (13, "'n*n' is not linear in n."), (14, "7 or 8 payoffs expected, 9 found.")]
        if got != want:
            failures.append(f"{name}: lines and errors {got}")
        if objects and objects[1].get("payoffs") != [10, 20, 0, 0, 10, 19, 15]:
            failures.append(f"{name}: payoffs {objects[1]}")
        # An eight-field line is --json's object for that game.
        general = [o for o in objects if o.get("line") == 12]
        single = parse_lines(name, run(["--json", *extra, *HAWK_DOVE])[1])
        if not general or not single or dict(general[0], line=None) != dict(single[0], line=None):
            failures.append(f"{name}: eight-field line {general} against {single}")
    status, out, err = run(["--batch"], b"# only a comment\n1 2 3 4 5 6 7\n")
    if status != 0 or err or len(parse_lines("good batch", out)) != 1:
        failures.append(f"good batch: {status} {out!r} {err!r}")
    expect("empty batch", ["--batch"], b"", b"", 0, b"")


def check_json_game(name, value, with_n):
    keys = ({"payoffs", "n", "range", "equilibria", "type", "name"} if with_n
            else {"payoffs", "q_star", "p_star", "ranges", "listing"})
    if set(value) != keys:
        failures.append(f"{name}: keys {sorted(value)}")


def json_output():
    status, out, err = run(["--json", *PENNIES])
    [value] = parse_lines("json", out) or [{}]
    check_json_game("json", value, False)
    want = {
        "payoffs": [1, -1, -1, 1, -1, 1, 1],
        "q_star": "1/2",
        "p_star": {"numerator": "n-1", "denominator": "n-3"},
        "ranges": [
            # a = c = 2, d = -2, e = 1 - n: a chase below 1, S22 dominant above.
            {"range": "<", "equilibria": [{"p": ["p*", "p*"], "q": ["q*", "q*"]}], "type": "cyclic", "name": None},
            {"range": "=", "equilibria": [{"p": ["0", "0"], "q": ["0", "q*"]}], "type": "degenerate", "name": None},
            {"range": ">", "equilibria": [{"p": ["0", "0"], "q": ["0", "0"]}], "type": "dominance", "name": None},
        ],
        "listing": [
            "E=  (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=(n-1)/(n-3), q=0.5),  n<1",
            "E=  (s12;q*s21+(1-q)*s22, q[0;0.5]),  n=1",
            "E=  (s12;s22),  n>1",
        ],
    }
    if (status, err, value) != (0, b"", want):
        failures.append(f"json: {status} {err!r} {value}")

    status, out, err = run(["--json", "--n", "0", *PENNIES])
    [value] = parse_lines("json at 0", out) or [{}]
    want = {"payoffs": [1, -1, -1, 1, -1, 1, 1], "n": "0", "range": "<",
            "equilibria": [{"p": ["1/3", "1/3"], "q": ["1/2", "1/2"], "u1": ["0", "0"], "u2": ["1/3", "1/3"]}],
            "type": "cyclic", "name": None}
    if (status, err, value) != (0, b"", want):
        failures.append(f"json at 0: {status} {err!r} {value}")
    status, out, err = run(["--json", "--n", "1", *PENNIES])
    [value] = parse_lines("json at 1", out) or [{}]
    if value.get("equilibria") != [{"p": ["0", "0"], "q": ["0", "1/2"], "u1": ["0", "1"], "u2": ["1", "1"]}]:
        failures.append(f"json at 1: {value}")
    status, out, err = run(["--json", "--n", "25", *INITIAL])
    [value] = parse_lines("json at 25", out) or [{}]
    check_json_game("json at 25", value, True)
    if value.get("equilibria", [{}, {}])[1] != {"p": ["3/13", "1"], "q": ["1", "1"], "u1": ["10", "10"],
                                                 "u2": ["250/13", "20"]}:
        failures.append(f"json at 25: {value}")
    # Eight payoffs: canonical texts, ratios with both sides, ranges with
    # their ends, and the plain listing.
    status, out, err = run(["--json", *HAWK_DOVE])
    [value] = parse_lines("json hawk-dove", out) or [{}]
    check_json_game("json hawk-dove", value, False)
    def span(text, low, low_closed, high, high_closed, equilibria, kind, name=None):
        return {"range": text, "low": low, "low_closed": low_closed, "high": high, "high_closed": high_closed,
                "equilibria": equilibria, "type": kind, "name": name}
    mixed = {"p": ["p*", "p*"], "q": ["q*", "q*"]}
    want = {
        "payoffs": ["(1/2)n-2", "(1/2)n-2", "n", "0", "0", "n", "(1/2)n", "(1/2)n"],
        "q_star": {"numerator": "n", "denominator": "4"},
        "p_star": {"numerator": "n", "denominator": "4"},
        "ranges": [
            # Below 0 the order of the payoffs changes at n = -4 (deadlock
            # below it, no name above): no one name.
            span("n<0", None, False, "0", False, [{"p": ["0", "0"], "q": ["0", "0"]}], "dominance"),
            span("n=0", "0", True, "0", True,
                 [{"p": ["0", "0"], "q": ["0", "1"]}, {"p": ["0", "1"], "q": ["0", "0"]}], "degenerate"),
            span("0<n<4", "0", False, "4", False,
                 [{"p": ["1", "1"], "q": ["0", "0"]}, {"p": ["0", "0"], "q": ["1", "1"]}, mixed],
                 "anti-coordination", "chicken"),
            span("n=4", "4", True, "4", True,
                 [{"p": ["1", "1"], "q": ["0", "1"]}, {"p": ["0", "1"], "q": ["1", "1"]}], "degenerate"),
            span("n>4", "4", False, None, False, [{"p": ["1", "1"], "q": ["1", "1"]}], "dominance",
                 "prisoners-dilemma"),
        ],
        "listing": HAWK_DOVE_LISTING.decode().splitlines(),
    }
    if (status, err, value) != (0, b"", want):
        failures.append(f"json hawk-dove: {status} {err!r} {value}")
    status, out, err = run(["--json", "--n", "3", *HAWK_DOVE])
    [value] = parse_lines("json hawk-dove at 3", out) or [{}]
    want = {"payoffs": ["(1/2)n-2", "(1/2)n-2", "n", "0", "0", "n", "(1/2)n", "(1/2)n"], "n": "3", "range": "0<n<4",
            "equilibria": [{"p": ["1", "1"], "q": ["0", "0"], "u1": ["3", "3"], "u2": ["0", "0"]},
                           {"p": ["0", "0"], "q": ["1", "1"], "u1": ["0", "0"], "u2": ["3", "3"]},
                           {"p": ["3/4", "3/4"], "q": ["3/4", "3/4"], "u1": ["3/8", "3/8"], "u2": ["3/8", "3/8"]}],
            "type": "anti-coordination", "name": "chicken"}
    if (status, err, value) != (0, b"", want):
        failures.append(f"json hawk-dove at 3: {status} {err!r} {value}")
    # A whole q* still writes its denominator; none where a + c is 0.
    status, out, err = run(["--json", "0", "0", "0", "0", "1", "0", "2", "0"])
    [value] = parse_lines("json whole", out) or [{}]
    if value.get("q_star") != {"numerator": "2", "denominator": "1"} or value.get("p_star", "missing") is not None:
        failures.append(f"json whole: {value}")
    # No q* when a + c = 0: null.
    status, out, err = run(["--json", "2", "0", "2", "0", "1", "0", "1"])
    [value] = parse_lines("json without q*", out) or [{}]
    if value.get("q_star", "missing") is not None:
        failures.append(f"json without q*: {value}")

    json_types()


def model_type(v):
    """The type from the signs of a, c, d and e worked from the payoffs' values."""
    sign = lambda x: (x > 0) - (x < 0)
    a, c, d, e = sign(v[0] - v[4]), sign(v[6] - v[2]), sign(v[1] - v[3]), sign(v[5] - v[7])
    if 0 in (a, c, d, e):
        return "degenerate"
    if a * c < 0 or d * e > 0:
        return "dominance"
    if a > 0 and d > 0:
        return "coordination"
    if a < 0 and d < 0:
        return "anti-coordination"
    return "cyclic"


def affine_text(slope, constant):
    if slope == 0:
        return str(constant)
    text = {1: "n", -1: "-n"}.get(slope, f"{slope}n")
    return text + (f"+{constant}" if constant > 0 else (str(constant) if constant < 0 else ""))


def json_types():
    """Random games through --batch: each range's type holds at every n of it
    but its type_points, which hold theirs, by the signs at that n."""
    from fractions import Fraction
    import random
    generator = random.Random(35)
    games = [[(1, 0), (1, 0), (1, 0), (0, 1), (0, 0), (0, 3), (0, 2), (1, 0)]]  # n n n 1 0 3 2 n
    for _ in range(400):
        games.append([(generator.choice((0, 0, 1, -1, 2)), generator.randint(-3, 3)) for _ in range(8)])
    stdin = "".join(" ".join(affine_text(*payoff) for payoff in game) + "\n" for game in games).encode()
    values = lambda game, n: [slope * n + constant for slope, constant in game]
    status, out, err = run(["--batch"], stdin)
    objects = parse_lines("json types", out)
    if status != 0 or len(objects) != len(games):
        failures.append(f"json types: {status} {err!r}")
        return
    named_points = 0
    for game, value in zip(games, objects):
        differences = [(game[0], game[4]), (game[6], game[2]), (game[1], game[3]), (game[5], game[7])]
        roots = sorted({Fraction(-(x[1] - y[1]), x[0] - y[0]) for x, y in differences if x[0] != y[0]})
        samples = [Fraction(roots[i] + roots[i + 1], 2) for i in range(len(roots) - 1)]
        samples += [roots[0] - 1, roots[-1] + 1] if roots else [Fraction(0)]
        for r in value["ranges"]:
            low = None if r["low"] is None else Fraction(r["low"])
            high = None if r["high"] is None else Fraction(r["high"])
            def contains(n):
                return ((low is None or n > low or (r["low_closed"] and n == low))
                        and (high is None or n < high or (r["high_closed"] and n == high)))
            points = {Fraction(point["n"]): point["type"] for point in r.get("type_points", [])}
            if "type_points" in r and not points:
                failures.append(f"json types: empty type_points in {value}")
            for n in points:
                if n not in roots or not contains(n):
                    failures.append(f"json types: type point {n} is no breakpoint of {r['range']} in {value}")
            for n in [root for root in roots if contains(root)] + [n for n in samples if contains(n)]:
                want = model_type(values(game, n))
                if points.get(n, r["type"]) != want or (n in points and want == r["type"]):
                    failures.append(f"json types: at n = {n} {want} expected, in {r} of {value['payoffs']}")
            named_points += len(points)
    if named_points < 20:
        failures.append(f"json types: only {named_points} type points met")
    # At n, each game's type is the type there.
    for n in ("2", "-3/2"):
        status, out, err = run(["--batch", "--n", n], stdin)
        for game, value in zip(games, parse_lines("json types at n", out)):
            if value.get("type") != model_type(values(game, Fraction(n))):
                failures.append(f"json types at {n}: {value}")
    # The explorer's case, byte for byte at the range's end.
    if not out or not objects[0]["ranges"][-1].get("type_points") == [{"n": "2", "type": "degenerate"},
                                                                      {"n": "3", "type": "degenerate"}]:
        failures.append(f"json types: {objects[0]}")


# Prisoner's dilemma, payoffs without n: S12 and S22 dominate.
DILEMMA = ["3", "3", "0", "5", "5", "0", "1", "1"]
CHECK_USAGE = "--check checks a profile of one game and does not go with --batch, --explore, --exercise, --report, --svg or --tikz"


def check():
    # Every number worked by hand from the payoffs: a player's payoff from
    # each pure strategy against the other's mixture, the profile's, and the
    # gain of the better one over it.
    verdicts = [
        ("pennies, the mixed equilibrium", ["--n", "0", *PENNIES], "1/3,1/2", b"equilibrium\n", 0),
        ("pennies, both first", ["--n", "0", *PENNIES], "1,1",
         b"not an equilibrium: player 2 gains 2 by playing s22\n", 1),
        ("pennies, half and half", ["--n", "0", *PENNIES], "1/2,0.5",
         b"not an equilibrium: player 2 gains 1/4 by playing s22\n", 1),
        ("initial at 25, inside a segment", ["--n", "25", *INITIAL], "1/2,1", b"equilibrium\n", 0),
        ("initial at 25, below the segment", ["--n", "25", *INITIAL], "0.2,1",
         b"not an equilibrium: player 2 gains 4/5 by playing s22\n", 1),
        ("dilemma, both gain", DILEMMA, "1/2,1/3",
         b"not an equilibrium: player 1 gains 2/3 by playing s12; player 2 gains 1/2 by playing s22\n", 1),
        ("dilemma, defect", DILEMMA, "0,0", b"equilibrium\n", 0),
        ("dilemma, an n of no use", ["--n", "7", *DILEMMA], "+0,-0", b"equilibrium\n", 0),
        ("hawk-dove at 3, mixed", ["--n", "3", *HAWK_DOVE], "3/4,3/4", b"equilibrium\n", 0),
        ("hawk-dove at 3, both hawks", ["--n", "3", *HAWK_DOVE], "1,1",
         b"not an equilibrium: player 1 gains 1/2 by playing s12; player 2 gains 1/2 by playing s22\n", 1),
        ("option after the payoffs", [*PENNIES, "--n=0"], "0,1",
         b"not an equilibrium: player 1 gains 2 by playing s11\n", 1),
    ]
    for name, arguments, profile, out, status in verdicts:
        expect(name, ["--lang", "en", "--check", profile, *arguments], out, b"", status)

    # The verdict in the window's language, as --help's: --lang, else the
    # user's languages, Russian under the C locale.
    russian = "не равновесие: игрок 1 выигрывает 2/3, играя s12; игрок 2 выигрывает 1/2, играя s22\n".encode()
    english = b"not an equilibrium: player 1 gains 2/3 by playing s12; player 2 gains 1/2 by playing s22\n"
    for options, variables, out in (
            (["--lang", "ru"], {"LC_ALL": "en_US.UTF-8"}, russian),
            (["--lang", "en"], {"LC_ALL": "ru_RU.UTF-8"}, english),
            ([], {"LC_ALL": "C", "LANGUAGE": "en"}, russian),
            ([], {"LC_ALL": "C.UTF-8"}, russian),
            ([], {"LC_ALL": "ru_RU.UTF-8"}, russian),
            ([], {"LC_ALL": "en_US.UTF-8"}, english),
            ([], {"LC_ALL": "en_US.UTF-8", "LANGUAGE": "ru:en"}, russian)):
        env = {k: v for k, v in environment.items() if k != "LANGUAGE"}
        env.update(variables)
        done = subprocess.run([program, *options, "--check", "1/2,1/3", *DILEMMA], capture_output=True, env=env,
                              timeout=60)
        if (done.returncode, done.stdout, done.stderr) != (1, out, b""):
            failures.append(f"--check {options} under {variables}: {done.returncode} {done.stdout!r} {done.stderr!r}")

    objects = [
        ("pennies, the mixed equilibrium", ["--n", "0", *PENNIES], "1/3,1/2", 0,
         {"equilibrium": True, "u1": "0", "u2": "1/3", "deviations": []}),
        ("initial at 25, below the segment", ["--n", "25", *INITIAL], "1/5,1", 1,
         {"equilibrium": False, "u1": "10", "u2": "96/5", "deviations": [{"player": 2, "to": "s22", "gain": "4/5"}]}),
        ("dilemma, both gain", DILEMMA, "0.5,1/3", 1,
         {"equilibrium": False, "u1": "5/3", "u2": "5/2",
          "deviations": [{"player": 1, "to": "s12", "gain": "2/3"}, {"player": 2, "to": "s22", "gain": "1/2"}]}),
        ("hawk-dove at 3, both hawks", ["--n", "3", *HAWK_DOVE], "1,1", 1,
         {"equilibrium": False, "u1": "-1/2", "u2": "-1/2",
          "deviations": [{"player": 1, "to": "s12", "gain": "1/2"}, {"player": 2, "to": "s22", "gain": "1/2"}]}),
    ]
    for name, arguments, profile, want_status, want in objects:
        for order in (["--json", "--check", profile, *arguments], ["--check", profile, *arguments, "--json"]):
            status, out, err = run(order)
            [value] = parse_lines(f"json {name}", out) or [{}]
            if (status, err, value) != (want_status, b"", want) or list(value) != list(want):
                failures.append(f"json {name} {order}: {status} {err!r} {value}")

    errors = [
        ("seven payoffs without n", ["--check", "0,0", *PENNIES], b"--check needs --n.\n"),
        ("eight payoffs in n without n", ["--check", "0,0", *HAWK_DOVE], b"--check needs --n.\n"),
        ("above 1", ["--check", "2,0", "--n", "0", *PENNIES], b"'2' is not a probability.\n"),
        ("below 0", ["--check", "0,-1/2", "--n", "0", *PENNIES], b"'-1/2' is not a probability.\n"),
        ("a decimal above 1", ["--check", "1.5,0", *DILEMMA], b"'1.5' is not a probability.\n"),
        ("not a value", ["--check", "x,1", *DILEMMA], b"'x' is not a probability.\n"),
        ("over zero", ["--check", "0,1/0", *DILEMMA], b"'1/0' divides by zero.\n"),
        ("empty side", ["--check", "1,", *DILEMMA], b"'' is not a probability.\n"),
        ("no comma", ["--check", "1", *DILEMMA], b"'1' is not a profile P,Q.\n"),
        ("two commas", ["--check", "1,0,1", *DILEMMA], b"'1,0,1' is not a profile P,Q.\n"),
        ("empty", ["--check=", *DILEMMA], b"'' is not a profile P,Q.\n"),
        ("bad n", ["--check", "0,0", "--n", "x", *PENNIES], b"'x' is not a valid value of n.\n"),
        ("bad payoff", ["--check", "0,0", "--n", "0", "abc", "1", "2", "3", "4", "5", "6"],
         b"'abc' is not a valid integer value.\n"),
        ("bad expression", ["--check", "0,0", "--n", "0", *PENNIES, "n*n"], b"'n*n' is not linear in n.\n"),
        ("too few", ["--check", "0,0", "1", "2", "3"], b"7 or 8 payoffs expected, 3 found.\n"),
    ]
    for name, arguments, err in errors:
        expect(name, arguments, b"", err, 2)

    # Usage errors, with the synopsis, whichever option comes first.
    usage = [
        *[(f"--check with {other[0]}", first + second, CHECK_USAGE)
          for other in (["--batch"], ["--explore"], ["--exercise"], ["--report", "a.pdf"], ["--svg", "pictures"], ["--tikz", "a.tex"])
          for first, second in ((["--check", "0,0"], other), (other, ["--check", "0,0"]))],
        ("--exercise with payoffs", ["--exercise", *PENNIES],
         "--exercise makes a game of its own and does not go with payoffs, --json, --n, --batch, --explore, "
         "--report, --svg or --tikz"),
        ("--seed alone", ["--seed", "1"], "--seed goes with --exercise or --sheet only"),
        ("--seed not a number", ["--exercise", "--seed", "-1"],
         "option '--seed' takes a whole number from 0 to 18446744073709551615, or a problem's code S-K, not '-1'"),
    ]
    for name, arguments, message in usage:
        status, out, err = run(arguments, stdin=b"1 2 3 4 5 6 7\n")
        lines = err.decode().splitlines()
        if (status, out) != (2, b"") or len(lines) != 2 or lines[0] != message \
                or not lines[1].startswith("usage: nash2x2"):
            failures.append(f"{name} {arguments}: {status} {out!r} {err!r}")

    # --help names the new options in both languages.
    for language in ("ru", "en"):
        status, out, err = run(["--lang", language, "--help"])
        text = out.decode("utf-8")
        for option in ("--check P,Q",):
            if status != 0 or option not in text:
                failures.append(f"help in {language} does not name {option}")


def grade():
    import tempfile
    lines = HAWK_DOVE_LISTING.decode().splitlines()
    right = "".join(
        f"строка {i}: верно\n" for i in range(1, 6)).encode() + "верных диапазонов: 5 из 5\n".encode()
    # The language of the words: the system's (Russian under the C locale,
    # English under an English one), or --lang's.
    expect("grade right", ["--grade", "-", *HAWK_DOVE], right, stdin=HAWK_DOVE_LISTING)
    got = run(["--grade", "-", *HAWK_DOVE], stdin=HAWK_DOVE_LISTING, locale="en_US.UTF-8")
    if got[0] != 0 or not got[1].startswith(b"line 1: right\n"):
        failures.append(f"grade under an English locale: {got!r}")
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "answer.txt")
        with open(path, "w", encoding="utf-8") as answer:
            answer.write("\n".join([lines[0], lines[1], "E=  (s11;s22),  (s12;s21),  0<n<4", lines[3], lines[4]]))
        expect("grade a mistake", ["--lang", "en", "--grade", path, *HAWK_DOVE],
               b"line 1: right\nline 2: right\nline 3: wrong: the set (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=n/4, "
               b"q=n/4) is missing for 0<n<4\nline 4: right\nline 5: right\nranges right: 4 of 5\n", status=1)
        status, out, err = run(["--json", "--grade", path, *HAWK_DOVE])
        objects = parse_lines("grade json", out)
        if status != 1 or len(objects) != 1 or objects[0].get("score") != [4, 5] \
                or [line["verdict"] for line in objects[0]["lines"]] != ["right", "right", "wrong", "right", "right"]:
            failures.append(f"grade json: {status} {out!r}")
    expect("grade unread", ["--lang", "en", "--grade", "-", "--n", "1", *HAWK_DOVE],
           b"line 1: unread: column 10: expected ';'\nmissing: (s11;s22)\nmissing: (s12;s21)\n"
           b"missing: (p*s11+(1-p)*s12;q*s21+(1-q)*s22, p=1/4, q=1/4)\nsets found: 0 of 3\n",
           b"line 1, column 10: expected ';'\n", status=2, stdin="E=  (s11 s22)\n".encode())
    # A stream far over the limit is refused at the limit, not read to its end.
    status, out, err = run(["--lang", "en", "--grade", "-", "--exercise", "--seed", "6", "--kind", "at-n"],
                           stdin=b"(s11;s22)\n" * 2_000_000)
    if (status, out, err) != (2, b"", b"the answer is longer than 65536 bytes\n"):
        failures.append(f"grade a long answer: {status} {out!r} {err!r}")
    for language in ("ru", "en"):
        status, out, err = run(["--lang", language, "--help"])
        if status != 0 or "--grade" not in out.decode("utf-8"):
            failures.append(f"help in {language} does not name --grade")


groups = {"examples": examples, "errors": errors, "batch": batch, "json": json_output, "check": check, "grade": grade}
groups[group]()
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
