#!/usr/bin/env bash
# Work that the designer asked to keep is never dropped: Alt-X with the Profile View in
# front asks to save; Yes and then Esc in Save As leaves the program running with the
# project still modified. A Save As into a directory that does not exist names the path it
# tried and keeps the project's name. No ends the program.
#   unsaved_work.sh BUILD_DIR
build_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.sh"

program_workspace "$build_dir"
fail() { echo "FAIL: $*" >&2; screen >&2; exit 1; }

tmux_start sh -c "cd '$work' && ./gradewise"
wait_for "Could not open defaults file"
keys Enter
wait_gone "Could not open defaults file"

keys F4
wait_for "═ Edit Alignment ═"
insert_pi 1000 110 100
keys M-c
wait_gone "PI Elevation    Curve Length"
wait_for "* NONAME.PGD"

# Alt-X is the menu's shortcut with any window in front.
keys F7
wait_for "═ Profile View ═"
keys M-x
wait_for "Current file has been modified."
keys M-y
wait_for "Save File As"
keys Escape
wait_gone "Save File As"
wait_for "═ Profile View ═"
wait_for "* NONAME.PGD"

# A failed Save As: the error names the path; the project keeps its name and its changes.
keys F2
wait_for "Save File As"
keys "$work/nosuchdir/b" Enter
wait_for "Could not write data file"
wait_for "nosuchdir/b.pgd"
wait_for "Error 2"
# Even while the box is open, the project has not taken the name.
screen | grep -q "\* NONAME.PGD" || fail "the file status took the failed name"
keys Enter
wait_gone "Could not write data file"
wait_for "* NONAME.PGD"
[ ! -e "$work/nosuchdir" ] || fail "a directory was made"

keys M-x
wait_for "Current file has been modified."
keys M-n
status=$(wait_exit 10) || fail "the program did not end"
[ "$status" = 0 ] || fail "exit status $status"
echo "PASS"
