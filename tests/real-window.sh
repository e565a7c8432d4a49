#!/usr/bin/env bash
# Runs the real program in a real window. Needs an X server; ctest gives it Xvfb.
set -euo pipefail
bin=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
# The graphics drivers leak on their own account; the headless tests look for our leaks.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none

fail() {
    echo "FAILED: $*"
    cat "$folder"/*.log
    exit 1
}

# refuses TEXT COMMAND...: the command fails, and says why in one line.
refuses() {
    local expected=$1
    shift
    ! "$@" 2>"$folder/refusal.log" || fail "$* succeeded"
    [[ $(wc -l <"$folder/refusal.log") == 1 ]] && grep -q -- "^jadegate: .*$expected" "$folder/refusal.log" ||
        fail "$* did not say '$expected'"
}

refuses --nonsense "$bin/jadegate" --nonsense
refuses NONSENSE "$bin/jadegate" --set NONSENSE=1
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY "$bin/jadegate" --data-dir "$folder/data"

"$bin/jadegate" --data-dir "$folder/data" 2>"$folder/client.log" &
client=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Jadegate) || fail "no window opened"
xdotool windowsize --sync "$window" 1500 700 mousemove --window "$window" 5 5 click 1 key w sleep 2

kill -TERM $client # SDL takes this as the window's close button.
wait $client || fail "the client ended with status $?"
grep -q -i 'sound' "$folder/client.log" || fail "the missing sound device was not reported"
! grep '^error' "$folder/client.log" || fail "the client logged errors"
