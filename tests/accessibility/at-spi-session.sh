#!/usr/bin/env bash
# A screen reader's session for one AT-SPI test script: a virtual display (Xvfb) and a D-Bus
# session of the test's own, a home that reads and writes nothing of the user's, and the script
# run with Debian's python3 (which has pyatspi), given the program and a work folder; the script
# starts the AT-SPI bus and the program itself.
# Usage: tests/accessibility/at-spi-session.sh SCRIPT PROGRAM
set -euo pipefail
script=$(realpath "$1")
program=$(realpath "$2")
python=/usr/bin/python3 # Debian's, which has pyatspi (python3-pyatspi)

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A display number of the test's own, tried at random far above those that xvfb-run and Xvfb's
# own choice take: given its number, Xvfb locks the display before it makes its sockets, so a
# display that another test took just then makes it stop, and the next number is tried. (Two
# servers choosing a display at once with -displayfd alone can leave one without its socket.)
display=
for _ in $(seq 50); do
    number=$((200 + RANDOM % 800))
    [ -e "/tmp/.X$number-lock" ] && continue
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 600); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [ -s "$work/display" ] && kill -0 "$xvfb" 2>/dev/null; then
        display=$number
        break
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
# The display takes connections: a client gets in (a loaded machine may take its time).
for _ in $(seq 600); do
    timeout 10 xdotool getdisplaygeometry >/dev/null 2>&1 && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done

# A home of the test's own: nothing of the user's settings is read or written.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8 NO_AT_BRIDGE=0
# The texts the scripts look for are English unless a script asks for a language itself.
unset LANGUAGE
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
status=0
dbus-run-session -- "$python" "$script" "$program" "$work" || status=$?
if [ "$status" -ne 0 ]; then
    echo "The virtual display :$display wrote:" >&2
    cat "$work/xvfb.log" >&2
fi
exit "$status"
