# SPDX-License-Identifier: MIT
# The nash2x2 module against the definition of equilibrium, enumerated here
# with Python's fractions, and against the command line, run as a process
# (NASH2X2_PROGRAM), for the same games.
import doctest
import json
import os
import random
import re
import subprocess
import sys
from fractions import Fraction

import pytest

import nash2x2

PROGRAM = os.environ.get("NASH2X2_PROGRAM")
README = os.environ.get("NASH2X2_README")
HAWK_DOVE = ["(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"]


# ---- The definition ---------------------------------------------------------

def payoff_values(affine, n):
    """The eight payoffs at n, from (a, b) pairs meaning a n + b."""
    return [a * n + b for a, b in affine]


def expected(values, p, q):
    """Both players' expected payoffs at the profile (p, q)."""
    a11, b11, a12, b12, a21, b21, a22, b22 = values
    cells = [(p * q, a11, b11), (p * (1 - q), a12, b12), ((1 - p) * q, a21, b21), ((1 - p) * (1 - q), a22, b22)]
    return sum(w * a for w, a, _ in cells), sum(w * b for w, _, b in cells)


def is_equilibrium(values, p, q):
    """Neither player gains by playing a pure strategy instead."""
    u1, u2 = expected(values, p, q)
    return (u1 >= max(expected(values, 1, q)[0], expected(values, 0, q)[0])
            and u2 >= max(expected(values, p, 1)[1], expected(values, p, 0)[1]))


def grid(values):
    """The values of p and q where the equilibria can change, with the middles between them: the equilibria are
    products of intervals with ends among 0, 1 and the points of indifference, so two unions of such products that
    agree on this grid are the same set."""
    a11, b11, a12, b12, a21, b21, a22, b22 = values
    # Player 2 is indifferent where p (b11 - b12) + (1 - p)(b21 - b22) = 0, player 1 where
    # q (a11 - a21) + (1 - q)(a12 - a22) = 0.
    def root(x, y):
        return [y / (y - x)] if x != y and 0 < y / (y - x) < 1 else []

    def points(ends):
        ends = sorted(set(ends))
        return ends + [(x + y) / 2 for x, y in zip(ends, ends[1:])]

    return points([Fraction(0), Fraction(1), *root(b11 - b12, b21 - b22)]), \
        points([Fraction(0), Fraction(1), *root(a11 - a21, a12 - a22)])


def in_sets(sets, p, q):
    return any(s.p[0] <= p <= s.p[1] and s.q[0] <= q <= s.q[1] for s in sets)


def check_game_at(game, affine, n):
    """The game at n against the definition: the same set of equilibria, exact payoff intervals, and the symbolic
    sets of n's range evaluated at n."""
    values = payoff_values(affine, n)
    at = game.at(n)
    ps, qs = grid(values)
    for p in ps:
        for q in qs:
            assert in_sets(at.equilibria, p, q) == is_equilibrium(values, p, q), (game, n, p, q)
    for s in at.equilibria:
        corners = [expected(values, p, q) for p in s.p for q in s.q]
        assert s.u1 == (min(u for u, _ in corners), max(u for u, _ in corners))
        assert s.u2 == (min(u for _, u in corners), max(u for _, u in corners))
    # The range that holds n, from its ends alone.
    holding = [r for r in game.ranges
               if (r.low is None or r.low < n or (r.low_closed and r.low == n))
               and (r.high is None or n < r.high or (r.high_closed and r.high == n))]
    assert [r.text for r in holding] == [at.range.text]
    assert n in at.range
    value = lambda end: end if isinstance(end, Fraction) else end(n)  # noqa: E731
    assert [(tuple(map(value, s.p)), tuple(map(value, s.q))) for s in holding[0].equilibria] == \
        [(s.p, s.q) for s in at.equilibria]


def points_of(game):
    """Every breakpoint, a point inside every range, and beyond both ends."""
    points = list(game.breakpoints)
    for r in game.ranges:
        if r.low is not None and r.high is not None:
            points.append((r.low + r.high) / 2)
        elif r.low is not None or r.high is not None:
            end = r.low if r.low is not None else r.high
            points.append(end + (1 if r.low is not None else -1) * Fraction(7, 3))
        else:
            points += [Fraction(-5), Fraction(0), Fraction(13, 2)]
    return points


# ---- Games ------------------------------------------------------------------

def affine_text(a, b):
    return f"({a})*n+({b})"


def random_affine(rng):
    # Small coefficients, often constant and often equal, so that ties (degenerate ranges, identically zero
    # differences, roots outside [0, 1]) come often.
    a = rng.choice([0, 0, 0, 1, -1, 2, Fraction(1, 2), Fraction(-3, 2)])
    b = rng.choice([0, 1, -1, 2, -2, 3, Fraction(5, 2), -4])
    return a, b


def random_games(count, seed):
    rng = random.Random(seed)
    games = []
    for _ in range(count):
        if rng.random() < 0.25:
            seven = [rng.randint(-4, 4) for _ in range(7)]
            games.append((seven, [(0, x) for x in seven] + [(1, 0)]))
            continue
        affine = [random_affine(rng) for _ in range(8)]
        # Each payoff given as a text, or, when constant, as an int or a Fraction.
        payoffs = [b if a == 0 and rng.random() < 0.5 else affine_text(a, b) for a, b in affine]
        games.append((payoffs, affine))
    return games


BIG = Fraction(3 ** 700, 2 ** 1000 + 1)
FIXED = [
    (HAWK_DOVE, [(Fraction(1, 2), -2), (Fraction(1, 2), -2), (1, 0), (0, 0), (0, 0), (1, 0), (Fraction(1, 2), 0),
                 (Fraction(1, 2), 0)]),
    # Every payoff the same: every profile is an equilibrium at every n.
    ([5] * 8, [(0, 5)] * 8),
    # Matching pennies with n in A11.
    (["n", "-1", "-1", "1", "-1", "1", "1", "-1"], [(1, 0), (0, -1), (0, -1), (0, 1), (0, -1), (0, 1), (0, 1), (0, -1)]),
    # Numbers far past 64 bits, exactly.
    ([BIG, 1, 0, "n", -BIG, 2, 1, 0], [(0, BIG), (0, 1), (0, 0), (1, 0), (0, -BIG), (0, 2), (0, 1), (0, 0)]),
]


@pytest.mark.parametrize("payoffs,affine", FIXED + random_games(300, 36))
def test_equilibria_match_the_definition(payoffs, affine):
    game = nash2x2.Game(payoffs)
    for n in points_of(game):
        check_game_at(game, affine, n)


def test_a_huge_n_is_exact():
    game = nash2x2.Game(HAWK_DOVE)
    n = Fraction(10 ** 5000 + 1, 3)  # past Python's own limit on decimal digits
    at = game.at(n)
    assert at.n == n and at.range.text == "n>4"
    assert at.equilibria[0].u1 == (n / 2 - 2, n / 2 - 2)
    assert game.q_star(n) == n / 4


# ---- The command line --------------------------------------------------------

needs_program = pytest.mark.skipif(not PROGRAM, reason="NASH2X2_PROGRAM is not set")


def run(*arguments):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment["LC_ALL"] = "C.UTF-8"
    done = subprocess.run([PROGRAM, *arguments], capture_output=True, env=environment, timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def argument(payoff):
    return str(payoff).replace(" ", "")


@needs_program
@pytest.mark.parametrize("payoffs,affine", FIXED[:3] + random_games(40, 37))
def test_listing_and_json_are_the_command_lines(payoffs, affine):
    game = nash2x2.Game(payoffs)
    arguments = [argument(p) for p in payoffs]
    assert run(*arguments) == (0, game.listing() + "\n", "")
    status, out, _ = run("--json", *arguments)
    assert status == 0 and json.loads(out) == game.to_json()
    # Each range names its type and game as the JSON does.
    for found, written in zip(game.ranges, json.loads(out)["ranges"]):
        assert (found.type, found.name) == (written["type"], written["name"])
    for n in game.breakpoints[:2] + [Fraction(-7, 2)]:
        at = game.at(n)
        assert run("--n", str(n), *arguments) == (0, at.line() + "\n", "")
        status, out, _ = run("--json", "--n", str(n), *arguments)
        assert status == 0 and json.loads(out) == at.to_json()
        for p, q in [(Fraction(1, 2), 1), (0, Fraction(1, 3))]:
            check = game.check(p, q, n)
            # The module's verdict is in English, as the command line's
            # with --lang en (without it, the system's language).
            assert run("--check", f"{p},{q}", "--lang", "en", "--n", str(n), *arguments) == \
                (0 if check else 1, str(check) + "\n", "")
            status, out, _ = run("--json", "--check", f"{p},{q}", "--n", str(n), *arguments)
            assert json.loads(out) == check.to_json()
            assert check.to_json()["deviations"] == \
                [{"player": player, "to": to, "gain": str(gain)} for player, to, gain in check.deviations]


@needs_program
def test_hawk_dove_listing_has_five_lines():
    listing = nash2x2.Game(HAWK_DOVE).listing()
    assert len(listing.splitlines()) == 5
    assert run(*HAWK_DOVE)[1] == listing + "\n"


# ---- Errors --------------------------------------------------------------------

@needs_program
@pytest.mark.parametrize("payoffs", [
    ["n*n", 0, 0, 0, 0, 0, 0, 0],
    ["1", "2", "x", "4", "5", "6", "7"],
    ["1", "2", "99999999999", "4", "5", "6", "7"],
    ["1/0", 0, 0, 0, 0, 0, 0, 0],
    ["", 0, 0, 0, 0, 0, 0, 0],
    ["1", "2", "3"],
])
def test_bad_payoffs_raise_the_command_lines_message(payoffs):
    with pytest.raises(ValueError) as error:
        nash2x2.Game(payoffs)
    status, _, err = run(*[argument(p) for p in payoffs])
    assert status == 2 and str(error.value) + "\n" == err


def test_bad_values_raise():
    game = nash2x2.Game(HAWK_DOVE)
    cases = [
        (lambda: game.at("abc"), ValueError, "'abc' is not a valid value of n."),
        (lambda: game.at(0.5), TypeError, "float"),
        (lambda: game.check("3/2", 0, 1), ValueError, "'3/2' is not a probability."),
        (lambda: game.check(Fraction(-1, 2), 0, 1), ValueError, "'-1/2' is not a probability."),
        (lambda: game.check(0, 0), ValueError, "needs n"),
        (lambda: nash2x2.Game([0.5] * 8), TypeError, "float"),
        (lambda: nash2x2.Game([1, 2, 3, 4, 5, 6, Fraction(1, 2)]), TypeError, "whole numbers"),
        (lambda: nash2x2.Game("12345678"), TypeError, "list"),
        (lambda: nash2x2.Game(["n", 0, 0, 0, 0, 0, 1, 0]).q_star(-1), ZeroDivisionError, "has no value at n=-1"),
    ]
    for call, kind, text in cases:
        with pytest.raises(kind, match=re.escape(text)):
            call()
    # A game of numbers alone is the same at every n and needs none.
    assert nash2x2.Game([1, 1, 0, 0, 0, 0, 1, 1]).check(1, 1).equilibrium


# ---- The rest -------------------------------------------------------------------

def test_import_loads_no_qt():
    code = "import nash2x2; print(''.join(l for l in open('/proc/self/maps') if 'libQt' in l))"
    done = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    assert done.stdout.strip() == ""


def test_html_table_has_a_row_per_range_escaped():
    game = nash2x2.Game(HAWK_DOVE)
    html = game._repr_html_()
    rows = re.findall(r"<tr><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td></tr>", html)
    assert [(r.text.replace("<", "&lt;").replace(">", "&gt;"), "<br>".join(e.text for e in r.equilibria), r.type,
             r.name or "") for r in game.ranges] == rows
    at_rows = re.findall(r"<tr><td>", game.at(2)._repr_html_())
    assert len(at_rows) == len(game.at(2).equilibria)


def test_repr_recreates_the_game():
    for payoffs in [HAWK_DOVE, [10, 20, 0, 0, 10, 19, 15], [Fraction(1, 3), -2, "3n", 0, 0, 0, 0, 1]]:
        game = nash2x2.Game(payoffs)
        again = eval(repr(game), {"Game": nash2x2.Game})
        assert again.listing() == game.listing() and again.payoffs == game.payoffs


def test_docstrings_run_as_doctests():
    assert doctest.testmod(nash2x2, raise_on_error=False).failed == 0
    for name in dir(nash2x2):
        if not name.startswith("_"):
            assert getattr(nash2x2, name).__doc__, name


@pytest.mark.skipif(not README, reason="NASH2X2_README is not set")
def test_readme_example_runs():
    with open(README, encoding="utf-8") as readme:
        text = readme.read()
    section = text.split("\n## Python", 1)[1].split("\n## ", 1)[0]
    blocks = re.findall(r"```python\n(.*?)```", section, re.S)
    assert blocks
    parser = doctest.DocTestParser()
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    test = parser.get_doctest("\n".join(blocks), {}, "README", README, 0)
    runner.run(test)
    assert runner.failures == 0 and test.examples
