#!/usr/bin/env bash
# A start on a machine that lacks something gives one line, and no more:  start.sh PROGRAM
source "$(dirname "$0")/desk.sh"
game=("$1" --save-dir "$scratch/save")
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

only_line() {
    [[ $(<"$log") == *"$1"* && $(wc -l <"$log") == 1 ]] || fail "expected just one line, with: $1"
}

refused() {
    ! "${game[@]}" "${@:2}" >"$log" 2>&1 || fail "started in spite of: $1"
    only_line "$1"
}

refused "Unknown option" --sideways
refused "resources are not in" --data "$scratch"
SDL_VIDEODRIVER=wayland refused "Cannot open the display"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=absent launch "${game[@]}"
expect "No sound device"
finish
! grep -q "ALSA lib" "$log" || fail "the sound library's complaints came through"
