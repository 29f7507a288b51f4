#!/usr/bin/env bash
# The program on a plain terminal: TERM=vt100 (no colours, function keys other than the ones
# tmux sends) in the C locale (no Unicode). tmux sends F7 as Esc [ 18 ~ and Home as
# Esc [ 1 ~, which vt100 does not name: F7 must still open the Profile View and Home must
# not close it. Frames come out in the terminal's line-drawing set and the profile in
# blocks, not as blanks.
#   plain_terminal.sh BUILD_DIR
build_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.sh"

program_workspace "$build_dir"
three_pi_road "$build_dir" "$work/ROAD.PGD"

fail() { echo "FAIL: $*" >&2; screen >&2; exit 1; }

tmux_start sh -c "cd '$work' && TERM=vt100 LANG=C LC_ALL=C ./gradewise"

wait_for "Could not open defaults file"
keys Enter
wait_gone "Could not open defaults file"
keys F3
wait_for "Open a file"
keys ROAD.PGD Enter
wait_note "File opened successfully."

keys F7
wait_for "Profile View"
wait_for "Exaggeration"
# The frame's top line in the line-drawing set (tmux shows its letters) and the profile in
# blocks ('#' where the terminal has no block character).
wait_row 2 "qqq Profile View qqq" || fail "frame drawn as blanks"
profile_drawn() { [ "$(screen | sed -n 3,20p | tr -cd '#' | wc -c)" -gt 20 ]; }
wait_until profile_drawn || fail "no profile drawn"

keys + Home
sleep 0.5
screen | grep -q "Profile View" || fail "Home closed the Profile View"
screen | grep -q "\[1~" && fail "Home typed as characters"

keys Escape
wait_gone "Profile View"
keys M-x
[ "$(wait_exit 10)" = 0 ] || fail "exit status"
