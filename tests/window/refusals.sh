#!/usr/bin/env bash
# When the game cannot start, it says why in one line and fails:  refusals.sh PROGRAM
source "$(dirname "$0")/desk.sh"

refuses() {
    local reason=$1 status=0
    shift
    timeout 60 "$@" --save-dir "$scratch/save" >"$log" 2>&1 || status=$?
    [[ $status == 1 ]] || fail "status $status where it should say: $reason"
    tail -n 1 "$log" | grep -q -- "$reason" || fail "never printed: $reason"
}

refuses "Unknown option --colour" "$1" --colour
refuses "--size needs a size" "$1" --size large
refuses "resources are not in $scratch" "$1" --data "$scratch"
refuses "Cannot open the display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1"
"$1" --help | grep -q -- --fullscreen || fail "--help does not list the options"
