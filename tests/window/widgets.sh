#!/usr/bin/env bash
# Real clicks, drags and keys on every widget:  widgets.sh PROGRAM
source "$(dirname "$0")/desk.sh"

launch "$1"
expect ready
click 200 250
click 200 140
expect "clicked Go"
click 200 360
expect "switched on"
drag 80 470 278 470
expect "slid to 8"
click 200 580
sleep 0.3
xdotool type 4x2
sleep 0.3
xdotool key Return
expect "typed 42"
drag 1080 500 1080 200
expect "scrolled to 0"
xdotool key Escape
expect escape
finish
expect quit
! grep -q "clicked Never" "$log" || fail "a button that is out of use answered"
