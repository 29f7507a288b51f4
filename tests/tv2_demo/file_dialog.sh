#!/usr/bin/env bash
# The file dialog on a temporary directory: move into a subdirectory from the list, then
# choose a file there by typing the first letters of its name.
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
dir=$(mktemp -d)
trap 'tmux_stop; rm -rf "$dir"' EXIT
mkdir "$dir/roads"
touch "$dir/top.pgd" "$dir/roads/ROUTE66.PGD" "$dir/roads/rail.pgd" "$dir/roads/notes.txt"

tmux_start "$build/tv2_demo" files "$dir" "$dir/chosen"
trap 'tmux_stop; rm -rf "$dir"' EXIT
wait_for "Open a file"
wait_for "top.pgd"
wait_for "roads/"
screen | grep -q "notes.txt" && { echo "FAIL: a file that does not match is listed"; exit 1; }

keys M-f            # Alt-F: to the file list
keys Down           # top.pgd -> roads/
wait_for "roads  <DIR>"
keys Enter          # into roads
wait_for "ROUTE66.PGD"
wait_for "rail.pgd"
wait_for "/roads/*.pgd"
keys r o            # the first name starting with "ro"
wait_for "ROUTE66.PGD  0"
keys Enter
[ "$(exit_status)" = 0 ]
[ "$(cat "$dir/chosen")" = "$dir/roads/ROUTE66.PGD" ] || { echo "FAIL: chose $(cat "$dir/chosen")"; exit 1; }
echo "file dialog: ok"
