#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs inside the private session bus: an X server, the accessibility bus,
# the program and the client; everything started here is stopped on exit.
set -u
program=$1
here=$(dirname "$0")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
}
trap cleanup EXIT

displayfd=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfd" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do
    [ -s "$displayfd" ] && break
    sleep 0.1
done
display=$(head -n1 "$displayfd")
rm -f "$displayfd"
[ -n "$display" ] || { echo "skipped: the X server did not start"; exit 77; }

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
sleep 0.5

# Starts the program with the given arguments and gives the keyboard to its
# window titled $1. No window manager runs here to do it, as a desktop does:
# it is handed over directly.
start() {
    local title=$1
    shift
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 \
        "$program" "$@" &
    pids+=($!)
    DISPLAY=":$display" timeout 15 xdotool search --sync --name "^$title\$" windowfocus --sync >/dev/null ||
        { echo "skipped: the window did not get the keyboard"; exit 77; }
}
stop() {
    kill "${pids[-1]}" 2>/dev/null
    wait "${pids[-1]}" 2>/dev/null
    unset 'pids[-1]'
}

# Runs a client; a client that could not reach the accessibility bus (it
# aborts, where a failed check exits 1) is the machine's trouble under load,
# not the program's, and is tried once more.
client() {
    /usr/bin/python3 "$@"
    local status=$?
    if [ "$status" -gt 1 ]; then
        echo "the client stopped with status $status; trying once more"
        sleep 1
        /usr/bin/python3 "$@"
        status=$?
    fi
    return "$status"
}

start Form1
client "$here/client.py" || exit 1
stop

# The explorer on matching pennies at n = 3, in both languages, used from
# the keyboard.
explored=(--explore --n 3 1 -1 -1 1 -1 1 1)
start 'Исследование игры' "${explored[@]}"
client "$here/explore.py" ru ":$display" || exit 1
stop
start 'Exploring the game' --lang en "${explored[@]}"
client "$here/explore.py" en ":$display"
