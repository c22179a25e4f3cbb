#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a private session bus with its own accessibility bus and an
# X server of its own, read by a screen reader's client library. Exits 77
# (skipped) when any of these cannot be had here.
set -u
program=$1
here=$(dirname "$0")
skip() {
    echo "skipped: $*"
    exit 77
}
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v xdotool >/dev/null || skip "no xdotool"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi"
exec dbus-run-session -- bash "$here/session.sh" "$program"
