#!/usr/bin/env bash
# The file dialog on a temporary directory: move into a subdirectory from the list, then
# choose a file there by typing the first letters of its name.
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
dir=$(mktemp -d)
export STATUS_FILE=$dir/status
trap 'tmux_stop; rm -rf "$dir"' EXIT
mkdir "$dir/roads"
touch "$dir/top.pgd" "$dir/roads/ROUTE66.PGD" "$dir/roads/rail.pgd" "$dir/roads/notes.txt"

demo files "$dir" "$dir/chosen"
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
status=$(demo_status)
[ "$status" = 0 ] || { echo "FAIL: the demo ended with status $status"; screen; exit 1; }
[ "$(cat "$dir/chosen")" = "$dir/roads/ROUTE66.PGD" ] || { echo "FAIL: chose $(cat "$dir/chosen")"; exit 1; }
echo "file dialog: ok"
