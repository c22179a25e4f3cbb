#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The Python module's speed: nash2x2.Game(...) with its ranges (each range's
# text and equilibrium sets, as the listing needs them) for random
# eight-payoff games from Python, against one command-line process per game,
# which is what a notebook did before the module. The processes are run for
# a sample of the games and extrapolated; the module runs the whole set,
# fastest of a few rounds. Targets: at least 50 times faster than the
# processes and at least 20,000 games per second.
#   python_bench.py PROGRAM [games] [processes]     (defaults 10000 and 200)
# with the module on PYTHONPATH (./dev bench sets it).
import random
import subprocess
import sys
import time

import nash2x2

program = sys.argv[1]
games = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
processes = int(sys.argv[3]) if len(sys.argv) > 3 else 200


def payoff(rng):
    """An affine payoff with small coefficients, sometimes over 2 or 3: '2n-1', '-n', '(n+3)/2', '7'."""
    a = rng.randint(-3, 3) if rng.random() < 0.5 else 0
    b = rng.randint(-9, 9)
    text = {0: "", 1: "n", -1: "-n"}.get(a, f"{a}n")
    if a != 0 and b > 0:
        text += "+"
    if b != 0 or a == 0:
        text += str(b)
    over = rng.randint(1, 3)
    return f"({text})/{over}" if over > 1 else text


rng = random.Random(36)
sample = [[payoff(rng) for _ in range(8)] for _ in range(games)]


def analyse(payoffs):
    game = nash2x2.Game(payoffs)
    for range_ in game.ranges:
        range_.text
        range_.equilibria


best = float("inf")
for _ in range(5):
    start = time.perf_counter()
    for payoffs in sample:
        analyse(payoffs)
    best = min(best, time.perf_counter() - start)
module_rate = games / best

start = time.perf_counter()
for payoffs in sample[:processes]:
    subprocess.run([program, *payoffs], stdout=subprocess.DEVNULL, check=True)
per_process = (time.perf_counter() - start) / processes
process_rate = 1 / per_process

print(f"{games} random eight-payoff games, Game(...) with its ranges")
print(f"  nash2x2 module     {module_rate:10.0f} games/s   {best * 1000:8.1f} ms for all  (target: at least 20000 games/s)")
print(f"  one process each   {process_rate:10.0f} games/s   {per_process * games * 1000:8.1f} ms for all, "
      f"from {processes} processes ({per_process * 1000:.2f} ms each)")
print(f"  ratio              {module_rate / process_rate:10.1f} x faster                  (target: at least 50 x)")
