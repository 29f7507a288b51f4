#!/usr/bin/env bash
# The file dialog on a temporary directory: move into a subdirectory from the list, then
# choose a file there by typing the first letters of its name; and again with the mouse, by
# double clicks on the subdirectory and on a file.
source "$(dirname "$0")/../../tmux/lib.sh"
source "$(dirname "$0")/../../tmux/mouse.sh"
build=$1

# tmux 3.3 loses a dead pane's exit status now and then, so the demo runs under a shell
# that writes its status to a file; demo_status waits for that file.
demo() { tmux_start sh -c '"$0" "$@"; echo $? > "$STATUS_FILE"' "$build/tv_extras_demo" "$@"; }
demo_status() { wait_status_file "$STATUS_FILE" || echo "none"; }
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

# The dialog is centred: its list's first row is screen row 8, its names start at column 17.
tmux_stop
TMUX_SOCKET=$TMUX_SOCKET-mouse
rm -f "$STATUS_FILE" "$dir/chosen"
demo files "$dir" "$dir/chosen"
trap 'tmux_stop; rm -rf "$dir"' EXIT
wait_row 9 "top.pgd" || { echo "FAIL: the list is not where expected"; exit 1; }
double_click 20 9   # roads/, the second row
wait_row 9 "rail.pgd" || { echo "FAIL: rail.pgd is not the first row"; exit 1; }
double_click 20 8   # rail.pgd, the first row
status=$(demo_status)
[ "$status" = 0 ] || { echo "FAIL: the demo ended with status $status"; screen; exit 1; }
[ "$(cat "$dir/chosen")" = "$dir/roads/rail.pgd" ] || { echo "FAIL: chose $(cat "$dir/chosen")"; exit 1; }

# Host names are UTF-8: a directory "Müller" is shown as Müller (not as the PC characters of
# its bytes), entered by typing its name, and a listed name whose characters the PC lacks
# (shown as "??") is chosen by its host bytes; a typed "Straße" names the file Straße.pgd.
tmux_stop
TMUX_SOCKET=$TMUX_SOCKET-utf8
rm -f "$STATUS_FILE" "$dir/chosen"
mkdir "$dir/Müller"
touch "$dir/Müller/Straße.pgd" "$dir/Müller/路線.pgd"
demo files "$dir" "$dir/chosen"
trap 'tmux_stop; rm -rf "$dir"' EXIT
wait_for "Müller/"
screen | grep -q "├" && { echo "FAIL: a UTF-8 name is drawn by its bytes"; screen; exit 1; }
keys -l "Müller"
keys Enter
wait_for "/Müller/*.pgd"
wait_for "Straße.pgd"
keys M-f Down       # Straße.pgd, then ??.pgd
wait_for "??.pgd  0"
keys Enter
status=$(demo_status)
[ "$status" = 0 ] || { echo "FAIL: the demo ended with status $status"; screen; exit 1; }
[ "$(cat "$dir/chosen")" = "$dir/Müller/路線.pgd" ] || { echo "FAIL: chose $(cat "$dir/chosen")"; exit 1; }

tmux_stop
TMUX_SOCKET=$TMUX_SOCKET-typed
rm -f "$STATUS_FILE" "$dir/chosen"
demo files "$dir" "$dir/chosen"
trap 'tmux_stop; rm -rf "$dir"' EXIT
wait_for "Müller/"
keys -l "Müller/Straße"
wait_for "Müller/Straße"
keys Enter
status=$(demo_status)
[ "$status" = 0 ] || { echo "FAIL: the demo ended with status $status"; screen; exit 1; }
[ "$(cat "$dir/chosen")" = "$dir/Müller/Straße.pgd" ] || { echo "FAIL: chose $(cat "$dir/chosen")"; exit 1; }
echo "file dialog: ok"
