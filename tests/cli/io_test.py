#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Where files and streams meet the system, through the real program with no
# display: devices, FIFOs, planted links, folders among the targets, standard
# streams that are closed, unreadable or full, a full file system, exclusive
# options in either order, and a window run with no display. Every case
# checks the status, the message, and that nothing outside the target
# changed.
#   io_test.py PROGRAM CASE      exit 77 when the case needs what this
#                                machine does not allow (mknod, mount)
import os
import signal
import stat
import subprocess
import sys
import tempfile
import threading

program = sys.argv[1]
case = sys.argv[2]
SKIP = 77
failures = []

environment = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR")}
environment["LC_ALL"] = "C.UTF-8"

PENNIES = ["1", "-1", "-1", "1", "-1", "1", "1"]


def run(arguments, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, env=None, timeout=120, **extra):
    done = subprocess.run([program, *arguments], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          env=env or environment, timeout=timeout, **extra)
    out = done.stdout if done.stdout is not None else b""
    return done.returncode, out, done.stderr.decode("utf-8", "replace")


def expect(name, got, status, message, out=None):
    code, output, err = got
    if code != status or message not in err or "Traceback" in err or "terminate called" in err:
        failures.append(f"{name}: expected status {status} with {message!r}, got {code} with {err!r}")
    if out is not None and output != out:
        failures.append(f"{name}: output {output[:80]!r}")


def snapshot(folder):
    """Every entry under `folder` with its kind and content."""
    entries = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            mode = os.lstat(path).st_mode
            content = open(path, "rb").read() if stat.S_ISREG(mode) else None
            entries[os.path.relpath(path, folder)] = (stat.S_IFMT(mode), content)
    return entries


def unchanged(name, folder, before):
    after = snapshot(folder)
    if after != before:
        changed = sorted(k for k in set(after) | set(before) if after.get(k) != before.get(k))
        failures.append(f"{name}: changed {changed}")


def make_device(path, minor):
    """A copy of a memory device (3 null, 7 full); False where mknod is not allowed."""
    try:
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, minor))
        return True
    except (PermissionError, OSError):
        return False


def devices(scratch):
    folder = os.path.join(scratch, "d")
    os.mkdir(folder)
    full, null = os.path.join(folder, "full"), os.path.join(folder, "null")
    if not make_device(full, 7) or not make_device(null, 3):
        sys.exit(SKIP)
    before = snapshot(folder)
    expect("a copy of /dev/full", run(["--lang", "en", "--report", full, *PENNIES]), 2, "No space left on device")
    expect("a copy of /dev/null", run(["--report", null, *PENNIES]), 0, "")
    unchanged("devices", folder, before)


def fifo(scratch):
    path = os.path.join(scratch, "fifo")
    os.mkfifo(path)
    got = []
    reader = threading.Thread(target=lambda: got.append(open(path, "rb").read()))
    reader.start()
    expect("a FIFO", run(["--report", path, *PENNIES]), 0, "")
    reader.join(60)
    if not got or not got[0].startswith(b"%PDF-"):
        failures.append(f"the FIFO's reader got {got[:1]!r}")
    if not stat.S_ISFIFO(os.lstat(path).st_mode):
        failures.append("the FIFO was replaced")
    expect("standard output", run(["--report", "-", *PENNIES]), 0, "")
    code, out, _ = run(["--report", "-", *PENNIES])
    if not out.startswith(b"%PDF-"):
        failures.append(f"--report - wrote {out[:16]!r}")


def svg_folder(scratch):
    # A link planted in a shared folder, a folder and a device among the
    # targets: refused, and nothing written, not even the report beside them.
    outside = os.path.join(scratch, "outside")
    os.mkdir(outside)
    with open(os.path.join(outside, "secret.txt"), "w") as file:
        file.write("secret")
    cases = [
        ("a link among the targets", "above.svg",
         lambda path: os.symlink(os.path.join("..", "outside", "secret.txt"), path), "symbolic link"),
        ("a folder among the targets", "at.svg", os.mkdir, "it is a folder"),
        ("a FIFO among the targets", "below.svg", os.mkfifo, "it is not a regular file"),
    ]
    for name, entry, plant, message in cases:
        shared = os.path.join(scratch, "shared-" + entry)
        os.mkdir(shared)
        with open(os.path.join(shared, "player1.svg"), "w") as file:
            file.write("old")
        plant(os.path.join(shared, entry))
        report = os.path.join(scratch, "r.pdf")
        before = snapshot(scratch)
        expect(name, run(["--lang", "en", "--svg", shared, *PENNIES]), 2, message)
        expect(name + " with --report", run(["--lang", "en", "--report", report, "--svg", shared, *PENNIES]), 2,
               message)
        unchanged(name, scratch, before)
    # The folder cannot be made: the reason is given, and the report is not
    # written either.
    blocker = os.path.join(scratch, "a-file")
    with open(blocker, "w") as file:
        file.write("not a folder")
    before = snapshot(scratch)
    expect("a folder under a file", run(["--lang", "en", "--report", os.path.join(scratch, "r.pdf"), "--svg",
                                         os.path.join(blocker, "pictures"), *PENNIES]), 2, "it is not a folder")
    unchanged("a folder under a file", scratch, before)
    # The folder is a link that leads nowhere: the reason is the link's.
    os.symlink("loop-b", os.path.join(scratch, "loop-a"))
    os.symlink("loop-a", os.path.join(scratch, "loop-b"))
    os.symlink("not-there", os.path.join(scratch, "dangling"))
    before = snapshot(scratch)
    for link, message in ("loop-a", "Too many levels of symbolic links"), ("dangling", "No such file or directory"):
        expect(f"--svg onto a link {link}", run(["--lang", "en", "--svg", os.path.join(scratch, link), *PENNIES]), 2,
               message)
    unchanged("--svg onto a link that leads nowhere", scratch, before)


def report_kinds(scratch):
    import socket
    path = os.path.join(scratch, "socket")
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    before = snapshot(scratch)
    expect("a socket", run(["--lang", "en", "--report", path, *PENNIES]), 2, "not a regular file, a device or a FIFO")
    expect("a folder", run(["--lang", "en", "--report", scratch, *PENNIES]), 2, "it is a folder")
    unchanged("refused kinds", scratch, before)
    # Links that lead to one another end nowhere: refused, the links kept.
    loop = os.path.join(scratch, "loop")
    os.mkdir(loop)
    os.symlink("b.pdf", os.path.join(loop, "a.pdf"))
    os.symlink("a.pdf", os.path.join(loop, "b.pdf"))
    before = snapshot(loop)
    for target in ("--report", "a.pdf"), ("--tikz", "b.pdf"):
        expect(f"a loop of links {target[0]}", run(["--lang", "en", *target, *PENNIES], cwd=loop), 2,
               "Too many levels of symbolic links")
    unchanged("a loop of links", loop, before)
    server.close()


def standard_input(scratch):
    expect("standard input a folder", run(["--batch"], stdin=os.open("/", os.O_RDONLY)), 2,
           "cannot read standard input: Is a directory")
    # Closed: the child starts with descriptor 0 closed.
    expect("standard input closed", run(["--batch"], stdin=None, preexec_fn=lambda: os.close(0)), 2,
           "cannot read standard input: Bad file descriptor")


def standard_output(scratch):
    with open("/dev/full", "wb") as full:
        for arguments in (PENNIES, ["--json", *PENNIES], ["--n", "3", *PENNIES], ["--help"], ["--version"],
                          ["--lang", "en", "--help"]):
            expect(f"{arguments[0]} into /dev/full", run(arguments, stdout=full), 2,
                   "write error: No space left on device")
        # Endless input into a full disk: the batch stops at once.
        endless = subprocess.Popen(["yes", "1 2 3 4 5 6 7"], stdout=subprocess.PIPE)
        expect("endless batch into /dev/full", run(["--batch"], stdin=endless.stdout, stdout=full, timeout=60), 2,
               "write error: No space left on device")
        endless.kill()
        endless.wait()
    # A reader that goes away: quietly, with status 2.
    endless = subprocess.Popen(["yes", "1 2 3 4 5 6 7"], stdout=subprocess.PIPE)
    batch = subprocess.Popen([program, "--batch"], stdin=endless.stdout, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=environment)
    first = batch.stdout.readline()
    batch.stdout.close()
    err = batch.stderr.read().decode()
    status = batch.wait(60)
    endless.kill()
    endless.wait()
    if not first.startswith(b'{"line":1') or status != 2 or err:
        failures.append(f"closed pipe: first line {first[:20]!r}, status {status}, errors {err!r}")


def options(scratch):
    message = "go with"
    for arguments in (["--batch", "--explore"], ["--explore", "--batch"], ["--json", "--explore", *PENNIES],
                      ["--explore", "--json", *PENNIES], ["--report", "r.pdf", "--json", *PENNIES],
                      ["--json", "--report", "r.pdf", *PENNIES], ["--svg", "s", "--batch"], ["--batch", "--svg", "s"]):
        expect(" ".join(arguments[:2]), run(arguments, cwd=scratch), 2, message)
    if os.listdir(scratch):
        failures.append(f"exclusive options wrote {os.listdir(scratch)}")
    expect("-json", run(["-json", *PENNIES]), 2, "unknown option '-json'")
    expect("--help --help", run(["--help", "--help"]), 0, "")
    for arguments, first in ((["--help", "--version"], b"\xd0\x98"), (["--version", "--help"], b"nash2x2 "),
                             (["--help", "--bogus"], b"\xd0\x98")):
        code, out, err = run(arguments)
        if code != 0 or not out.startswith(first) or err:
            failures.append(f"{arguments}: {code} {out[:20]!r} {err!r}")


def no_display(scratch):
    for arguments in (["--explore", "--n", "0", *PENNIES], ["--lang", "en"],
                      ["--report", os.path.join(scratch, "r.pdf"), "-platform", "xcb", *PENNIES],
                      ["--svg", os.path.join(scratch, "s"), "-platform", "xcb", *PENNIES]):
        language = ["--lang", "en"] if "--lang" not in arguments else []
        expect(" ".join(arguments[:2]) + " without a display", run([*language, *arguments], timeout=60), 2,
               "cannot open a display: set DISPLAY or use -platform offscreen")
    if os.listdir(scratch):
        failures.append(f"runs without a display wrote {os.listdir(scratch)}")
    # --report and --svg need none, and say nothing of Qt's runtime folder.
    code, out, err = run(["--report", os.path.join(scratch, "r.pdf"), "--svg", os.path.join(scratch, "s"), *PENNIES])
    if code != 0 or err:
        failures.append(f"--report without a display: {code} {err!r}")


def full_disk(scratch):
    small = os.path.join(scratch, "small")
    os.mkdir(small)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=12k", "tmpfs", small],
                      capture_output=True).returncode != 0:
        sys.exit(SKIP)
    try:
        expect("a full file system", run(["--lang", "en", "--report", os.path.join(small, "r.pdf"), *PENNIES]), 2,
               "No space left on device")
        expect("a full file system, SVG", run(["--lang", "en", "--svg", os.path.join(small, "s"), *PENNIES]), 2,
               "No space left on device")
        # No partial set, no temporary file, and not the folder it made.
        if os.listdir(small):
            failures.append(f"a full file system: left {os.listdir(small)}")
    finally:
        subprocess.run(["umount", small])


HAWK_DOVE = ["(n-4)/2", "(n-4)/2", "n", "0", "0", "n", "n/2", "n/2"]


def starts(path, prefix):
    """Whether the file at `path` is there and begins with `prefix`."""
    try:
        with open(path, "rb") as file:
            return file.read(len(prefix)) == prefix
    except OSError:
        return False


def one_file(scratch):
    # Two targets of one run that are one file by any name: refused before
    # anything is written, whatever the spelling.
    def make_links(folder):
        os.makedirs(os.path.join(folder, "other", "sub"))
        os.symlink("a.pdf", os.path.join(folder, "alink.tex"))  # to a file not yet there
        os.symlink("alink.tex", os.path.join(folder, "chain.tex"))
        os.symlink(os.path.join("other", "sub"), os.path.join(folder, "lnk"))
        with open(os.path.join(folder, "old.pdf"), "w") as file:
            file.write("old")
        os.link(os.path.join(folder, "old.pdf"), os.path.join(folder, "hard.tex"))
        os.makedirs(os.path.join(folder, "s4"))
        with open(os.path.join(folder, "s4", "player1.svg"), "w") as file:
            file.write("old")

    refused = [
        ["--report", "/dev/stdout", "--tikz", "-", *PENNIES],
        ["--report", "-", "--tikz", "/proc/self/fd/1", *PENNIES],
        ["--report", "-", "--tikz", "-", *PENNIES],
        ["--svg", "sv", "--tikz", "sv/player1.svg", *PENNIES],
        ["--svg", "sv", "--tikz", "sv/new/../player1.svg", *PENNIES],
        ["--svg", "s4", "--report", "s4/player1.svg", *PENNIES],
        ["--svg", "s4", "--report", "./s4//player1.svg", *PENNIES],
        ["--report", "a.pdf", "--tikz", "alink.tex", *PENNIES],
        ["--tikz", "chain.tex", "--report", "a.pdf", *PENNIES],
        ["--report", "old.pdf", "--tikz", "hard.tex", *PENNIES],
        ["--report", "lnk/../n3.pdf", "--tikz", "other/n3.pdf", *PENNIES],
        ["--svg", "lnk", "--tikz", "other/sub/below.svg", *PENNIES],
        ["--svg", "r", "--report", "r/range3.svg", *HAWK_DOVE],
        ["--n", "3", "--svg", "d", "--tikz", "d/diagram.svg", *HAWK_DOVE],
    ]
    for index, arguments in enumerate(refused):
        folder = os.path.join(scratch, str(index))
        os.mkdir(folder)
        make_links(folder)
        before = snapshot(folder)
        name = " ".join(arguments[:4])
        expect(name, run(["--lang", "en", *arguments], cwd=folder), 2, "one would overwrite the other", out=b"")
        unchanged(name, folder, before)
    # A file where the SVG files need their folder.
    folder = os.path.join(scratch, "folder")
    os.mkdir(folder)
    expect("--report sv --svg sv", run(["--lang", "en", "--report", "sv", "--svg", "sv", *PENNIES], cwd=folder), 2,
           "cannot be both a file and the folder of")
    if os.listdir(folder):
        failures.append(f"--report sv --svg sv wrote {os.listdir(folder)}")
    # Standard output open on the very file named.
    folder = os.path.join(scratch, "stdout")
    os.mkdir(folder)
    target = os.path.join(folder, "out.tex")
    with open(target, "wb") as out:
        expect("--tikz onto standard output's file", run(["--report", "-", "--tikz", target, *PENNIES], stdout=out),
               2, "один записал бы поверх другого")
    if os.path.getsize(target):
        failures.append("--tikz onto standard output's file wrote it")
    # lnk/.. is the folder above lnk's target, not this one: both written.
    folder = os.path.join(scratch, "apart")
    os.mkdir(folder)
    make_links(folder)
    expect("lnk/../n3.pdf and n3.pdf", run(["--report", "lnk/../n3.pdf", "--tikz", "n3.pdf", *PENNIES], cwd=folder),
           0, "")
    if not starts(os.path.join(folder, "other", "n3.pdf"), b"%PDF-") or \
            not starts(os.path.join(folder, "n3.pdf"), b"\\documentclass"):
        failures.append("lnk/../n3.pdf and n3.pdf: not the PDF and the LaTeX file")
    # Written through a link to a file not yet there, the link kept.
    expect("a link to a file not yet there", run(["--tikz", "chain.tex", *PENNIES], cwd=folder), 0, "")
    if not os.path.islink(os.path.join(folder, "chain.tex")) or \
            not starts(os.path.join(folder, "a.pdf"), b"\\documentclass"):
        failures.append("the LaTeX file not written through the links")


def limited(limit):
    """Files of at most `limit` bytes in the child, a longer write failing with EFBIG, as on a full disk."""
    import resource

    def prepare():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
    return prepare


def svg_set(scratch):
    # A write that fails in the middle of the set: range1 fits, a later
    # range does not. No file of the set changes, no temporary file stays,
    # and a folder the run made goes again.
    probe = os.path.join(scratch, "probe")
    expect("the set unlimited", run(["--svg", probe, *HAWK_DOVE]), 0, "")
    sizes = [os.path.getsize(os.path.join(probe, f"range{i}.svg")) for i in range(1, 6)]
    limit = sizes[0]
    if max(sizes[1:]) <= limit:
        failures.append(f"no range larger than the first: {sizes}")
    work = os.path.join(scratch, "work")
    os.mkdir(work)
    old = os.path.join(work, "old")
    os.mkdir(old)
    for i in range(1, 6):
        with open(os.path.join(old, f"range{i}.svg"), "w") as file:
            file.write("old")
    for language, reason in (("en", "File too large"), ("ru", "файл слишком велик")):
        for folder in (os.path.join(work, "new", "deeper"), old):
            before = snapshot(work)
            name = f"--svg {os.path.relpath(folder, work)} --lang {language}"
            expect(name, run(["--lang", language, "--svg", folder, *HAWK_DOVE], preexec_fn=limited(limit)), 2,
                   reason)
            unchanged(name, work, before)
    # Seven payoffs, four files: the same.
    before = snapshot(work)
    expect("the four views", run(["--lang", "en", "--svg", os.path.join(work, "views"), *PENNIES],
                                 preexec_fn=limited(1000)), 2, "File too large")
    expect("the report", run(["--lang", "en", "--report", os.path.join(work, "r.pdf"), *PENNIES],
                             preexec_fn=limited(1000)), 2, "File too large")
    unchanged("a set over the limit", work, before)


def reasons(scratch):
    # The reason in the message's language: /dev/tty with no terminal, a
    # folder that is not there.
    for language, message, foreign in (
            ("ru", "Не удалось записать файл «/dev/tty»: нет такого устройства или адреса.", "No such"),
            ("en", "Could not write the file “/dev/tty”: No such device or address.", "нет")):
        expect(f"/dev/tty --lang {language}",
               run(["--lang", language, "--report", "/dev/tty", *PENNIES], start_new_session=True), 2, message)
        missing = os.path.join(scratch, "missing", "r.tex")
        code, _, err = run(["--lang", language, "--tikz", missing, *PENNIES])
        if code != 2 or foreign in err or missing not in err:
            failures.append(f"a missing folder --lang {language}: {code} {err!r}")
    if os.listdir(scratch):
        failures.append(f"failed writes left {os.listdir(scratch)}")


CASES = {"devices": devices, "fifo": fifo, "svg-folder": svg_folder, "report-kinds": report_kinds,
         "stdin": standard_input, "stdout": standard_output, "options": options, "no-display": no_display,
         "full-disk": full_disk, "one-file": one_file, "svg-set": svg_set, "reasons": reasons}

signal.signal(signal.SIGPIPE, signal.SIG_DFL)
with tempfile.TemporaryDirectory() as scratch:
    CASES[case](scratch)
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
