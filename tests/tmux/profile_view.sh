#!/usr/bin/env bash
# The Profile View in the real program at 80x25: F7 opens the window titled "Profile View",
# empty on a new project; opening a road of three PIs draws it with its station and
# elevation axes, the profile in Braille dots and the exaggeration in the bottom line; Right
# moves the cursor and the bottom line follows; S switches the stations to metric form for
# the run; Esc closes the window.
#   profile_view.sh BUILD_DIR
build_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.sh"

program_workspace "$build_dir"
three_pi_road "$build_dir" "$work/ROAD.PGD"

fail() { echo "FAIL: $*" >&2; screen >&2; exit 1; }
# The window's bottom line: the last row inside its frame.
bottom_line() { screen | sed -n 23p; }

tmux_start sh -c "cd '$work' && ./gradewise"

wait_for "Could not open defaults file"
keys Enter
wait_gone "Could not open defaults file"
wait_for "F7 Profile"

# The new project has no PIs yet.
keys F7
wait_for "═ Profile View ═"
wait_for "No PIs to show."

# Opening the road (F3 works with the window in front) redraws the window with it.
keys F3
wait_for "Open a file"
keys ROAD.PGD Enter
wait_note "File opened successfully."
wait_gone "No PIs to show."
# The whole road, 6+60 to 23+40: station labels under the axis, elevations beside it.
wait_for "10+00"
wait_for "20+00"
wait_for "260┤"
wait_for "└─"
wait_for "Exaggeration"
braille() { screen | LC_ALL=C.UTF-8 grep -qP '[\x{2801}-\x{28FF}]'; }
wait_until braille || fail "no Braille dots"
readout() { bottom_line | grep -q "Sta .*Elev .*Grade .*%"; }
wait_until readout || fail "no cursor readout: $(bottom_line)"
first=$(bottom_line)

keys Right
moved() { [ "$(bottom_line)" != "$first" ]; }
wait_until moved || fail "Right did not move the cursor"

# S writes the stations in metric form; the form stays for the run: a window opened
# again still shows it, and S brings the US form back.
keys s
metric() { bottom_line | grep -q "^.Sta [0-9]+[0-9][0-9][0-9]\.[0-9][0-9] "; }
wait_until metric || fail "S did not switch to metric stations: $(bottom_line)"
wait_for "1+000"
keys Escape
wait_gone "Profile View"
keys F7
wait_for "═ Profile View ═"
wait_until metric || fail "the metric form was not kept: $(bottom_line)"
keys S
us() { bottom_line | grep -q "^.Sta [0-9]*+[0-9][0-9]\.[0-9][0-9] "; }
wait_until us || fail "S did not switch back: $(bottom_line)"

keys Escape
wait_gone "Profile View"
wait_for "F7 Profile"
keys M-x
status=$(wait_exit 10) || fail "the program did not end"
[ "$status" = 0 ] || fail "exit status $status"
