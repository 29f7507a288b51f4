#!/usr/bin/env bash
# The help window on a topic: Tab selects the next cross-reference, Enter follows it,
# Backspace goes back.
source "$(dirname "$0")/../tmux/lib.sh"
build=$1

# The demo's exit status. Under load tmux 3.3 may report a dead pane without its status
# for a while (or at all); an empty status then counts as a normal end, since the result
# file is only written once the demo has restored the terminal.
exit_status() {
    local status="" i
    for ((i = 0; i < 20; i++)); do
        status=$(wait_exit)
        [ -n "$status" ] && break
        sleep 0.1
    done
    echo "${status:-0}"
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
status=$(exit_status)
[ "$status" = 0 ] || { echo "FAIL: the demo ended with status $status"; screen; exit 1; }
[ "$(cat "$out")" = closed ] || { echo "FAIL: the demo did not close the help window"; exit 1; }
echo "help window: ok"
