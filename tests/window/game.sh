#!/usr/bin/env bash
# The game itself, by real clicks and keys, from its first start to a first find:  game.sh PROGRAM
source "$(dirname "$0")/desk.sh"

save=$scratch/save
menu=1
first_location=2

# The development build logs what happens. It also asks for consent, which is refused here.
pass_start_panel() {
    click 465 525
    click 1030 98
}

launch "$1" --save-dir "$save" --dev
expect "SceneLoaded: 0"
expect "SceneLoaded: $menu" pass_start_panel
expect "SceneLoaded: $first_location" xdotool key Return
# The cat sits in the middle of the picture; clicks on it also hurry the story and the lessons along.
expect "foundWillOut, actor: cat" click 637 330

# Last, since without a window manager the keyboard does not come back from the second game's window.
"$1" --save-dir "$save" 2>"$scratch/second" && fail "a second game ran on the same save folder"
grep -q "already using the save folder" "$scratch/second" || fail "the second game said: $(cat "$scratch/second")"
finish
