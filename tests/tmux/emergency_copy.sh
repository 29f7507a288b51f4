#!/usr/bin/env bash
# A modified project is not lost when the program is ended from outside: the tmux pane is
# killed (the terminal hangs up), the program writes NONAME.PGD.save and names it, and that
# file opens in the program with the same PIs. A second copy never writes over the first.
# A project in a read-only directory is copied into the user's state directory instead.
#   emergency_copy.sh BUILD_DIR
build_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.sh"

program_workspace "$build_dir"
fail() { echo "FAIL: $*" >&2; exit 1; }

# start_program [RUNNER...]: the program in a fresh pane (run through RUNNER, such as a
# command that drops root's rights, which then becomes the program), past the missing
# defaults file's message; its process id in program_pid.
start_program() {
    tmux_start sh -c 'echo $$ > program_pid; exec "$@" ./gradewise 2> stderr.txt' sh "$@"
    wait_for "Could not open defaults file"
    keys Enter
    wait_gone "Could not open defaults file"
}

# hang_up: kills the pane, and with it the terminal; waits for the emergency copy FILE.
hang_up() {
    t kill-pane -t "$TMUX_SESSION"
    copy_written() { [ -s "$1" ] && grep -q "Unsaved changes" stderr.txt; }
    wait_until copy_written "$1" 2>/dev/null ||
        fail "no $1 after the hang-up; stderr: $(cat stderr.txt 2>/dev/null)"
}

start_program
keys F4
wait_for "═ Edit Alignment ═"
insert_pi 1000 110 100
insert_pi 2000 100 0
wait_for "2     2000.0000       100.0000         0.0000"
keys M-c
wait_for "* NONAME.PGD"
hang_up NONAME.PGD.save
grep -qx "Unsaved changes written to NONAME.PGD.save" stderr.txt ||
    fail "the program did not name its copy: $(cat stderr.txt)"

# The copy is a project file: Open reads it with both PIs.
start_program
keys F3
wait_for "Open a file"
keys NONAME.PGD.save Enter
wait_note "File opened successfully."
keys F4
wait_for "1     1000.0000       110.0000       100.0000"
wait_for "2     2000.0000       100.0000         0.0000"

keys M-c
wait_gone "PI Elevation    Curve Length"

# A new project, modified and hung up: the first copy stays, this one gets the next name.
keys M-f
wait_for "Save As..."
keys n
wait_note "New file created successfully."
keys F4
wait_for "═ Edit Alignment ═"
insert_pi 3000 90 0
keys M-c
wait_for "* NONAME.PGD"
cp NONAME.PGD.save first_copy
hang_up NONAME.PGD.save.1
cmp -s NONAME.PGD.save first_copy || fail "the first copy was written over"
grep -qx "Unsaved changes written to NONAME.PGD.save.1" stderr.txt ||
    fail "the program did not name its second copy: $(cat stderr.txt)"

# Nothing modified: nothing is written.
start_program
t kill-pane -t "$TMUX_SESSION"
sleep 1
[ ! -e NONAME.PGD.save.2 ] || fail "an unmodified project was copied"

# A project in a directory the program may not write: the copy goes to $XDG_STATE_HOME.
# Root writes into any directory, so as root the program runs as nobody. SIGINT from
# outside (in raw mode Ctrl-C is a key) ends the program as a hang-up does.
mkdir readonly state
cp NONAME.PGD.save readonly/road.pgd
chmod 644 readonly/road.pgd
chmod 555 readonly
chmod 755 .
runner=()
if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 state
    runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
export XDG_STATE_HOME=$work/state
start_program "${runner[@]}"
keys F3
wait_for "Open a file"
keys "$work/readonly/road.pgd" Enter
wait_note "File opened successfully."
keys F4
wait_for "1     1000.0000       110.0000       100.0000"
insert_pi 4000 80 0
keys M-c
wait_for "* road.pgd"
kill -INT "$(cat program_pid)"
state_copy() { ls state/gradewise/road.pgd.*.save 2>/dev/null | head -1; }
copy_named() { [ -n "$(state_copy)" ] && grep -q "Unsaved changes" stderr.txt; }
wait_until copy_named 2>/dev/null ||
    fail "no copy in the state directory; stderr: $(cat stderr.txt 2>/dev/null)"
copy=$(state_copy)
[[ "$copy" =~ /road\.pgd\.[0-9]{8}-[0-9]{6}\.save$ ]] || fail "the copy is not dated: $copy"
grep -qx "Unsaved changes written to $work/$copy" stderr.txt ||
    fail "the program did not name the copy in the state directory: $(cat stderr.txt)"
[ "$(head -c 15 "$copy")" = "PeLta Data File" ] || fail "the copy is not a project file"
[ "$(ls readonly)" = "road.pgd" ] || fail "something was written into the read-only directory"
echo "PASS"
