#!/usr/bin/env bash
# The help window on a topic: Tab selects the next cross-reference, Enter follows it.
source "$(dirname "$0")/../tmux/lib.sh"
build=$1
tmux_start "$build/tests/tv2_demo/tv2_demo" help "$build/tests/tv2_demo/demo.hlp" 100
wait_for "Help"
wait_for "Demo Start Topic"
wait_for "Grade rules"
keys Tab            # from "Grade rules" to "Start again"
keys BTab           # and back
keys Enter
wait_for "Grade Rules Topic"
wait_gone "Demo Start Topic"
keys Escape
wait_for "HELP CLOSED"
echo "help window: ok"
