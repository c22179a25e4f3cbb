#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The command line and the window's program: the command line loads no Qt,
# answers alone, says which file it looked for when a window run finds no
# window's program, and writes the listing's decimal separator exactly as
# the window's program (Qt's locale data) does, under many locales.
#   twoprograms_test.py COMMAND_LINE WINDOW_PROGRAM
import os
import shutil
import subprocess
import sys
import tempfile

program, window_program = sys.argv[1], sys.argv[2]
failures = []
environment = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_NUMERIC",
                            "LC_MESSAGES", "LANG")}
PENNIES = ["1", "-1", "-1", "1", "-1", "1", "1"]


def run(binary, arguments, extra=None):
    done = subprocess.run([binary, *arguments], capture_output=True, env=dict(environment, **(extra or {})),
                          timeout=120)
    return done.returncode, done.stdout, done.stderr


# No Qt library among what the command line needs.
if shutil.which("ldd"):
    needed = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    if "libQt" in needed:
        failures.append(f"the command line links Qt: {needed}")

# The same listing, byte for byte, from both programs, under locales whose
# separators differ (a locale need not be installed: Qt reads its name).
for variables in ({}, {"LANG": "C"}, {"LANG": "C.UTF-8"}, {"LANG": "ru_RU.UTF-8"}, {"LC_ALL": "ru_RU.UTF-8"},
                  {"LANG": "en_US.UTF-8"}, {"LANG": "de_CH.UTF-8"}, {"LANG": "de_DE.UTF-8"},
                  {"LANG": "ar_EG.UTF-8"}, {"LANG": "fa_IR"}, {"LANG": "ru_RU.UTF-8", "LC_NUMERIC": "en_US.UTF-8"},
                  {"LC_ALL": "en_ZA.UTF-8", "LANG": "ru_RU.UTF-8"}, {"LC_NUMERIC": "fr_FR", "LANG": "en_GB"},
                  {"LANG": "sr_RS@latin"}, {"LANG": "es_MX.UTF-8"}, {"LANG": ""}):
    ours = run(program, PENNIES, variables)
    theirs = run(window_program, PENNIES, variables)
    if ours != theirs or ours[0] != 0:
        failures.append(f"{variables}: {ours!r} against {theirs!r}")

with tempfile.TemporaryDirectory() as scratch:
    alone = shutil.copy(program, scratch)
    status, out, err = run(alone, ["--json", *PENNIES])
    if status != 0 or not out.startswith(b'{"payoffs":[1,-1,-1,1,-1,1,1]'):
        failures.append(f"the command line alone: {status} {out!r} {err!r}")
    for arguments in ([], ["--explore"], ["--report", os.path.join(scratch, "r.pdf"), *PENNIES], ["--help"]):
        status, out, err = run(alone, arguments)
        expected = os.path.join(os.path.dirname(os.path.realpath(alone)),
                                os.path.relpath(window_program, os.path.dirname(program)))
        if status != 2 or out or os.path.normpath(expected).encode() not in err:
            failures.append(f"{arguments} alone: {status} {out!r} {err!r}")
    if sorted(os.listdir(scratch)) != [os.path.basename(alone)]:
        failures.append(f"runs alone wrote {os.listdir(scratch)}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
