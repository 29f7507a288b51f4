#!/usr/bin/env bash
# The terminal never breaks: the window is resized under the Edit Alignment window and
# under a modal dialog, and the screen comes back whole; a paste far longer than a field
# keeps what fits; Ctrl-C and Ctrl-Z end nothing. The terminal is restored when the program
# ends, when a fatal signal ends it and while its job is stopped; going on redraws it.
#   terminal_robustness.sh BUILD_DIR
build_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/lib.sh"

program_workspace "$build_dir"
# The shell stays after the program, so that the pane's terminal modes can be read then.
tmux_start sh -c './gradewise; echo $? > exit_status; sleep 60'
fail() { echo "FAIL: $*" >&2; screen >&2; exit 1; }

# wait_status: the program's exit status, once it has ended.
wait_status() { wait_status_file exit_status || fail "the program did not end"; }
# The alternate screen, mouse reporting, cursor and keypad modes are the shell's again, once
# tmux has read the program's last output.
terminal_modes() {
    t display-message -p -t "$TMUX_SESSION" \
        '#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{cursor_flag} #{keypad_flag}'
}
restored() { [ "$(terminal_modes)" = "0 0 0 1 0" ]; }
expect_terminal_restored() {
    wait_until restored || fail "terminal modes after $1: $(terminal_modes)"
}

resize() { t resize-window -t "$TMUX_SESSION" -x "$1" -y "$2"; }
# The screen without its first line, where the clock ticks.
steady_screen() { screen | sed 1d; }

wait_for "Could not open defaults file"
keys Enter
wait_gone "Could not open defaults file"

keys F4
wait_for "═ Edit Alignment ═"
keys M-i
wait_for "Add/Edit PI"
keys 1000 Tab 110 Tab 100 M-o
wait_for "1     1000.0000       110.0000       100.0000"
wait_row 25 "* NONAME.PGD"
before=$(steady_screen)

# Too small: the message, whole; back to 80 by 25: the same screen as before.
resize 40 10
wait_for "The terminal must be at least 80 by 25"
wait_for "characters."
resize 80 25
wait_for "═ Edit Alignment ═"
as_before() { [ "$(steady_screen)" = "$before" ]; }
wait_until as_before || fail "the screen after the resize differs from before"

# A resize during a modal dialog: it is drawn again and keeps working.
keys M-i
wait_for "Add/Edit PI"
resize 100 30
wait_for "Add/Edit PI"
resize 40 10
wait_for "characters."
resize 80 25
wait_for "Add/Edit PI"
wait_for "PI Station:"
keys 2000 Tab 100 Tab 0 M-o
wait_gone "Add/Edit PI"
wait_for "2     2000.0000       100.0000         0.0000"

# 10,000 characters pasted into a field: the field keeps the 13 it holds, the dialog goes on.
keys M-i
wait_for "Add/Edit PI"
t set-buffer "$(printf '1234567890%.0s' $(seq 1000))"
t paste-buffer -t "$TMUX_SESSION"
wait_for "PI Station:  1234567890123 "
screen | grep -q "12345678901234" && fail "the field holds more than its length"
keys Escape
wait_gone "Add/Edit PI"

# Ctrl-C and Ctrl-Z are keys like any other, no signals: the program stays, Ctrl-Z is Undo
# (the last insert taken back) and Ctrl-Y makes it again.
keys C-c
keys C-z
wait_gone "2     2000.0000       100.0000         0.0000"
wait_for "═ Edit Alignment ═"
keys C-y
wait_for "2     2000.0000       100.0000         0.0000"
[ ! -e exit_status ] || fail "the program ended"

keys M-c
wait_for "* NONAME.PGD"
keys M-x
wait_for "Current file has been modified."
keys M-n
status=$(wait_status)
[ "$status" = 0 ] || fail "exit status $status"
expect_terminal_restored "the exit"

# A fatal signal: the terminal is restored before the program dies of it.
tmux_stop
rm -f exit_status
tmux_start sh -c './gradewise; echo $? > exit_status; sleep 60'
wait_for "Could not open defaults file"
keys Enter
wait_gone "Could not open defaults file"
pane_tty=$(t display-message -p -t "$TMUX_SESSION" '#{pane_tty}')
program=$(pgrep -t "${pane_tty#/dev/}" -x gradewise)
[ -n "$program" ] || fail "no program in the pane"
kill -SEGV "$program"
status=$(wait_status)
[ "$status" = $((128 + 11)) ] || fail "exit status $status after SIGSEGV"
expect_terminal_restored "SIGSEGV"

# A stopped job (from a shell with job control) leaves the terminal to the shell; fg brings
# the screen back whole, with the mouse reporting as before.
tmux_stop
tmux_start bash --norc --noprofile -i
keys './gradewise' Enter
wait_for "Could not open defaults file"
keys Enter
wait_gone "Could not open defaults file"
keys F4
wait_for "═ Edit Alignment ═"
pane_tty=$(t display-message -p -t "$TMUX_SESSION" '#{pane_tty}')
program=$(pgrep -t "${pane_tty#/dev/}" -x gradewise)
running_modes=$(t display-message -p -t "$TMUX_SESSION" '#{alternate_on} #{mouse_button_flag}')
kill -TSTP "$program"
wait_gone "═ Edit Alignment ═"
expect_terminal_restored "SIGTSTP"
keys fg Enter
wait_for "═ Edit Alignment ═"
wait_for "No.   PI Station    PI Elevation    Curve Length   Design Speed"
[ "$(t display-message -p -t "$TMUX_SESSION" '#{alternate_on} #{mouse_button_flag}')" = \
    "$running_modes" ] || fail "the terminal modes did not come back after fg"
keys M-c
wait_gone "═ Edit Alignment ═"
keys M-x
# Only then the shell's command: keys that came with Alt-X would be the program's.
program_gone() { ! kill -0 "$program" 2>/dev/null; }
wait_until program_gone || fail "the program did not end"
keys 'exit' Enter
wait_exit >/dev/null || exit 1
echo "PASS"
