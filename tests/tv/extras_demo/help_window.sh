#!/usr/bin/env bash
# The help window on a topic: Tab selects the next cross-reference, Enter follows it,
# Backspace goes back, and a click on a cross-reference follows it too.
source "$(dirname "$0")/../../tmux/lib.sh"
source "$(dirname "$0")/../../tmux/mouse.sh"
build=$1

# tmux 3.3 loses a dead pane's exit status now and then, so the demo runs under a shell
# that writes its status to a file; demo_status waits for that file.
demo() { tmux_start sh -c '"$0" "$@"; echo $? > "$STATUS_FILE"' "$build/tv_extras_demo" "$@"; }
demo_status() { wait_status_file "$STATUS_FILE" || echo "none"; }
out=$(mktemp)
export STATUS_FILE=$out.status
trap 'tmux_stop; rm -f "$out" "$STATUS_FILE"' EXIT
demo help "$build/tests/tv/extras_demo/demo.hlp" 100 "$out"
trap 'tmux_stop; rm -f "$out" "$STATUS_FILE"' EXIT
wait_for "Help"
wait_for "Demo Start Topic"
wait_for "Grade rules"
keys Tab            # from "Grade rules" to "Units"
keys Enter
wait_for "Units Topic"
wait_gone "Demo Start Topic"
keys BSpace         # back to the topic before
wait_for "Demo Start Topic"
keys Enter          # its first cross-reference is selected again
wait_for "Grade Rules Topic"
keys BSpace
wait_for "Demo Start Topic"
# where "Units" stands on the screen: column and row, from 0
units=$(screen | python3 -c '
import sys
for y, row in enumerate(sys.stdin.read().split("\n")):
    x = row.find("Units")
    if x >= 0:
        print(x + 1, y)
        break')
[ -n "$units" ] || { echo "FAIL: no cross-reference Units on the screen"; screen; exit 1; }
click $units
wait_for "Units Topic"
keys Escape
status=$(demo_status)
[ "$status" = 0 ] || { echo "FAIL: the demo ended with status $status"; screen; exit 1; }
[ "$(cat "$out")" = closed ] || { echo "FAIL: the demo did not close the help window"; exit 1; }
echo "help window: ok"
