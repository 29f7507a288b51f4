#!/usr/bin/env bash
# The help window on a topic: Tab selects the next cross-reference, Enter follows it,
# Backspace goes back.
source "$(dirname "$0")/../tmux/lib.sh"
build=$1

# tmux 3.3 loses a dead pane's exit status now and then, so the demo runs under a shell
# that writes its status to a file; demo_status waits for that file.
demo() { tmux_start sh -c '"$0" "$@"; echo $? > "$STATUS_FILE"' "$build/tv2_demo" "$@"; }
demo_status() {
    local i
    for ((i = 0; i < 100; i++)); do
        [ -s "$STATUS_FILE" ] && { cat "$STATUS_FILE"; return 0; }
        sleep 0.1
    done
    echo "none"
}
out=$(mktemp)
export STATUS_FILE=$out.status
trap 'tmux_stop; rm -f "$out" "$STATUS_FILE"' EXIT
demo help "$build/tests/tv2_demo/demo.hlp" 100 "$out"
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
keys Escape
status=$(demo_status)
[ "$status" = 0 ] || { echo "FAIL: the demo ended with status $status"; screen; exit 1; }
[ "$(cat "$out")" = closed ] || { echo "FAIL: the demo did not close the help window"; exit 1; }
echo "help window: ok"
