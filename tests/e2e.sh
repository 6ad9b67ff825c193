#!/usr/bin/env bash
# End-to-end run as an operator meets the program: a real X window on Xvfb, driven with
# real mouse and keyboard events, four screenshots on the way, and a clean exit at the end.
#
# Usage: tests/e2e.sh <path-to-appMardovex> <output-dir-for-screenshots>
#
# Needs the Debian packages xvfb, xauth, xdotool, imagemagick and python3-xlib (the last one
# sends the window the close request that a window manager's close button would send).
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 <path-to-appMardovex> <output-dir-for-screenshots>" >&2
    exit 2
fi
app=$1
out=$2

fail() {
    echo "e2e: FAIL: $*" >&2
    if [[ -n ${tmp:-} && -s $tmp/app.log ]]; then
        echo "e2e: the program's output:" >&2
        sed 's/^/    /' "$tmp/app.log" >&2
    fi
    exit 1
}
step() { echo "e2e: $*"; }

[[ -x $app ]] || fail "no executable program at '$app'"
for tool in Xvfb xdotool import convert compare timeout; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing (Debian packages: xvfb xdotool imagemagick coreutils)"
done
# Debian's own interpreter, where python3-xlib lives; another python3 may come first on PATH.
python=/usr/bin/python3
"$python" -c 'import Xlib' 2>/dev/null || fail "$python cannot import Xlib (Debian package: python3-xlib)"

mkdir -p "$out"
out=$(cd "$out" && pwd)
tmp=$(mktemp -d)
app_pid=
# shellcheck source=../scripts/xvfb.sh
source "$(dirname "$0")/../scripts/xvfb.sh"

cleanup() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill -KILL "$app_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The layout this run clicks into: the window opens at 750x600, and every position below is
# relative to its top-left corner.
readonly width=750 height=600
readonly ok_button=(709 402)       # OK at the bottom right of the centred disclaimer
readonly speeds_tab=(375 22)       # middle one of the three equal tab buttons
readonly tab_underline_y=46        # the accent line under the current tab
readonly diameter_field=(460 330)  # text field of the third row on the speeds tab
readonly language_combo=(75 545)   # bottom left of the footer
readonly english_entry=(60 448)    # second entry of the open language list
readonly backdrop=(375 590)        # empty window background below the footer
readonly german_title='Haskord Gewinde & Vorschübe'
readonly english_title='Haskord Thread Settings & Speeds'

# --- X server -------------------------------------------------------------------------
step "starting Xvfb"
start_xvfb "$tmp" || fail "Xvfb did not start"

# --- helpers --------------------------------------------------------------------------
capture() {
    timeout 10 import -window "$wid" "$1" 2>>"$tmp/import.log" || fail "could not take a screenshot into $1"
}

# Red channel (0-255) of one window pixel, from a fresh capture; the window is all grey
# there, so one channel is enough.
pixel_level() {
    capture "$tmp/probe.png"
    convert "$tmp/probe.png" -format "%[fx:int(255*p{$1,$2}.r+0.5)]" info:
}

# Waits until "pixel_level x y" compares as asked with a level, e.g. wait_level 5 375 590 -gt 100.
wait_level() {
    local seconds=$1 x=$2 y=$3 op=$4 level=$5 value
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended unexpectedly"
        value=$(pixel_level "$x" "$y") || value=
        [[ $value =~ ^[0-9]+$ ]] && test "$value" "$op" "$level" && return 0
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Pixels that differ between two screenshots inside a WxH+X+Y region.
changed_pixels() {
    local count
    # compare prints the count on stderr and exits 1 when the images differ.
    count=$(compare -metric AE "$1[$3]" "$2[$3]" null: 2>&1 || true)
    echo "${count%% *}"
}

click() {
    timeout 5 xdotool mousemove --window "$wid" "$1" "$2" click 1 || fail "could not click at $1,$2"
}

# --- start ----------------------------------------------------------------------------
step "starting $app on display $DISPLAY"
"$app" >"$tmp/app.log" 2>&1 &
app_pid=$!

wid=
deadline=$((SECONDS + 10))
while ((SECONDS < deadline)); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window appeared"
    wid=$(timeout 5 xdotool search --onlyvisible --name "^${german_title}\$" 2>/dev/null | head -n1) || true
    [[ -n $wid ]] && break
    sleep 0.1
done
[[ -n $wid ]] || fail "no window titled '$german_title' appeared within 10 s"
step "window $wid: '$(timeout 5 xdotool getwindowname "$wid")'"

geometry=$(timeout 5 xdotool getwindowgeometry --shell "$wid") || fail "could not read the window's size"
opened_at="$(sed -n 's/^WIDTH=//p' <<<"$geometry")x$(sed -n 's/^HEIGHT=//p' <<<"$geometry")"
[[ $opened_at == "${width}x${height}" ]] ||
    fail "the window opened at $opened_at, not ${width}x${height}; the click positions would miss"

# Until its first frame the window is black; the modal disclaimer then greys out the rest.
wait_level 10 "${backdrop[@]}" -gt 100 || fail "the window showed no dimmed backdrop of the disclaimer within 10 s"
sleep 0.5  # the dialog's opening transition
capture "$out/01-start.png"
step "01-start.png: disclaimer open"

# --- disclaimer -----------------------------------------------------------------------
click "${ok_button[@]}"
wait_level 5 "${backdrop[@]}" -lt 100 || fail "the disclaimer did not close after clicking OK"
sleep 0.3  # the dialog's closing transition
capture "$out/02-disclaimer-closed.png"
step "02-disclaimer-closed.png: disclaimer closed"

# --- speeds tab -----------------------------------------------------------------------
click "${speeds_tab[@]}"
wait_level 5 "${speeds_tab[0]}" "$tab_underline_y" -gt 80 || fail "the second tab did not become current"
sleep 0.3  # the underline's slide
capture "$tmp/speeds-before.png"

click "${diameter_field[@]}"
# Keys go to the window that has the X input focus; with no window manager nobody else
# hands it over.
timeout 5 xdotool windowfocus --sync "$wid" || fail "could not give the window the keyboard focus"
timeout 5 xdotool key --clearmodifiers ctrl+a || fail "could not send ctrl+a"
timeout 5 xdotool type --delay 40 50 || fail "could not type into the diameter field"
sleep 0.3
capture "$out/03-speeds.png"
changed=$(changed_pixels "$tmp/speeds-before.png" "$out/03-speeds.png" 540x40+190+310)
[[ $changed =~ ^[0-9]+$ && $changed -gt 0 ]] || fail "typing did not change the diameter field"
step "03-speeds.png: speeds tab, diameter typed"

# --- language -------------------------------------------------------------------------
capture "$tmp/language-before.png"
click "${language_combo[@]}"
sleep 0.5  # the list's opening transition
capture "$tmp/language-open.png"
changed=$(changed_pixels "$tmp/language-before.png" "$tmp/language-open.png" 130x200+10+370)
[[ $changed =~ ^[0-9]+$ && $changed -gt 0 ]] || fail "the language list did not open"
click "${english_entry[@]}"

title=
deadline=$((SECONDS + 5))
while ((SECONDS < deadline)); do
    title=$(timeout 5 xdotool getwindowname "$wid" 2>/dev/null || true)
    [[ $title == "$english_title" ]] && break
    sleep 0.1
done
[[ $title == "$english_title" ]] || fail "the title is '$title' after choosing English, not '$english_title'"
sleep 0.5  # the list's closing transition
capture "$out/04-english.png"
step "04-english.png: title now '$title'"

# --- close ----------------------------------------------------------------------------
# What a window manager's close button does: a WM_DELETE_WINDOW message to the window.
# (xdotool windowclose destroys the window instead, and the program then keeps running.)
step "asking the window to close"
timeout 5 "$python" - "$wid" <<'PYTHON' || fail "could not send the close request"
import sys
from Xlib import X, display, protocol

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1]))
delete = d.intern_atom("WM_DELETE_WINDOW")
if delete not in (window.get_wm_protocols() or []):
    sys.exit("the window does not take WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(
    window=window, client_type=d.intern_atom("WM_PROTOCOLS"),
    data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
d.flush()
PYTHON

deadline=$((SECONDS + 5))
while ((SECONDS < deadline)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program was still running 5 s after the close request"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program exited with code $status"

step "program exited with code 0"
echo "e2e: passed; screenshots in $out"
