# Shared by the tests that work a real window. They run under xvfb-run, on a screen that the window fills.
set -euo pipefail

scratch=$(mktemp -d)
log=$scratch/log
program=
trap '[[ -z $program ]] || kill -KILL "$program" 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
# The graphics driver keeps memory to the end; the tests without a window look for leaks.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

launch() {
    "$@" >"$log" 2>&1 &
    program=$!
}

# Waits for a line that matches, running the rest of the arguments between looks.
expect() {
    local line=$1
    shift
    for _ in $(seq 300); do
        grep -q -- "$line" "$log" && return
        "${@:-true}"
        sleep 0.2
    done
    fail "never printed: $line"
}

click() { xdotool mousemove "$1" "$2" sleep 0.05 click 1; }

drag() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mousemove "$3" "$4" sleep 0.1 mouseup 1; }

# Asks the program to end, as a shutdown would, and holds it to a clean exit.
finish() {
    kill -TERM "$program"
    wait "$program" || fail "the program ended with status $?"
    program=
    ! grep -q '^error' "$log" || fail "an error was logged"
}
