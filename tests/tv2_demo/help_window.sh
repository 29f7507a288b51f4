#!/usr/bin/env bash
# The help window on a topic: Tab selects the next cross-reference, Enter follows it,
# Backspace goes back.
source "$(dirname "$0")/../tmux/lib.sh"
build=$1

# The pane's exit status; tmux may report the pane dead a moment before its status.
exit_status() {
    local status="" i
    for ((i = 0; i < 50; i++)); do
        status=$(wait_exit)
        [ -n "$status" ] && break
        sleep 0.1
    done
    echo "$status"
}
out=$(mktemp)
trap 'tmux_stop; rm -f "$out"' EXIT
tmux_start "$build/tv2_demo" help "$build/tests/tv2_demo/demo.hlp" 100 "$out"
trap 'tmux_stop; rm -f "$out"' EXIT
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
[ "$(exit_status)" = 0 ]
[ "$(cat "$out")" = closed ]
echo "help window: ok"
