#!/usr/bin/env bash
# The demo program on a real terminal (tmux, 80x25, UTF-8): the dialog and its controls stand
# where their rectangles say, keys move the focus and change the values, a refused field keeps
# the dialog open, OK hands the values back; the mouse works the controls, moves and closes
# windows and opens the menu; the command shell leaves and restores the screen; a resize lays
# the screen out again; and Alt-X leaves the terminal as it was.
#   demo_test.sh BUILD_DIR
source "$(dirname "$0")/../../tmux/lib.sh"
source "$(dirname "$0")/../../tmux/mouse.sh"
build_dir=$1

# at ROW COL TEXT: the screen shows TEXT from column COL of row ROW (both from 0), within a
# few seconds (the program redraws after each key).
cells() {
    screen | python3 -c '
import sys
rows = sys.stdin.read().split("\n")
row, col, n = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
print(rows[row][col:col + n] if row < len(rows) else "")' "$1" "$2" "$3"
}
cells_are() { [ "$(cells "$1" "$2" "${#3}")" = "$3" ]; }
at() {
    wait_until cells_are "$@" ||
        { echo "FAIL: row $1 column $2: expected [$3], got [$(cells "$1" "$2" "${#3}")]" >&2; exit 1; }
}

# The shell around the program reports its exit status on the normal screen once it ended.
tmux_start bash -c '"$1"; echo "tv_demo exit status $?"' tv_demo "$build_dir/tv_demo"
wait_for "Controls"

# The dialog spans columns 5 to 74 and screen rows 2 to 20 (desktop row 1 is screen row 2).
at 2 5 "╔═[■]"
at 2 74 "╗"
at 20 5 "╚"
at 2 35 " Controls "
# Controls at their rectangles, relative to the dialog's corner at column 5, row 2.
at 4 12 "Name:   NONAME"               # label at 6,2; the line's text from column 14 + 1
at 6 11 "Count:   7"
at 9 8 " ( ) 20  ( ) 35  ( ) 50  ( ) 65"
at 11 8 " ( ) 30  ( ) 45  ( ) 60  (•) NA"
at 14 8 " [X] PC, PI and PT  [ ] Listed Range"
at 5 53 " Point 1"
at 5 71 "▲"
at 14 71 "▼"
at 17 51 "   OK    ▄"
at 24 0 " Alt-X Exit  F2 Dialog"

# A key the terminal description does not know (its sequence typed as a terminal sends it)
# neither closes the dialog nor types anything.
keys -l $'\e[99~'
keys -l $'\e[1;6D'
sleep 0.3
at 2 35 " Controls "
at 4 12 "Name:   NONAME "

# The name line has the focus with its text selected: typing replaces it.
keys "Road 7"
at 4 20 "Road 7    "
keys Tab BSpace           # the count, emptied
keys Tab Left Up          # speed: from NA one column left (60), then up (55)
keys Tab Space Down Space # options: the first off, the second on
keys M-d                  # Alt+D: "Curve Data" by its hot letter
at 14 8 " [ ] PC, PI and PT  [ ] Listed Range"
at 15 8 " [X] Max. and Min.  [X] Curve Data"
at 10 8 " ( ) 25  ( ) 40  (•) 55  ( ) 70"
keys M-i Down Down Down   # Alt+I: the list, three rows down
keys Enter                # OK: the empty count is refused
wait_for "Value not in the range 0 to 999"
wait_for " Error "
keys Enter                # closes the box; the count line has the focus again
wait_gone "Value not in the range"
at 2 35 " Controls "
keys KP+ 4 2 KPEnter      # the keypad's plus and Enter (application mode) work as keys
wait_for " Result "
for line in "Ended: OK" "Name: Road 7" "Count: +42" "Speed: 55" "Options: 10" "Item: Point 4"; do
    wait_for "$line"
done

# The mouse, on a fresh dialog: a click chooses the speed 35 and ticks Listed Range, a click
# focuses the list's third row and two clicks on the scroll bar's down arrow move it on, and
# a click on OK ends the dialog.
keys F2
at 2 35 " Controls "
click 18 9     # the radio button "35"
click 30 14    # the check box "Listed Range"
click 56 7     # the list row "Point 3"
click 71 14    # the scroll bar's down arrow, twice
click 71 14
at 9 8 " ( ) 20  (•) 35  ( ) 50  ( ) 65"
at 14 8 " [X] PC, PI and PT  [X] Listed Range"
click 53 17    # OK
wait_for "Item: Point 5"
for line in "Ended: OK" "Name: NONAME" "Speed: 35" "Options: 5"; do
    wait_for "$line"
done
# The new result window is dragged by its top line to the left edge, then closed by its icon;
# the first one shows again.
at 6 20 "╔═[■]"
drag 30 6 10 10
at 10 0 "╔═[■]═══════════ Result "
click 3 10
wait_gone "Item: Point 5"
wait_for "Item: Point 4"
# A double click on a row of the list accepts the dialog with that row.
keys F2
at 2 35 " Controls "
double_click 56 6
wait_for "Item: Point 2"

# The menu by mouse: the File title drops its box, a click on Shell leaves the screen for the
# command shell; EXIT brings it back with drag reports on, so windows still move.
click 1 0
at 3 0 "│ Shell "
click 3 3
wait_for "Type EXIT to return..."
keys exit Enter
wait_for " Result "
[ "$(t display-message -p -t "$TMUX_SESSION" '#{alternate_on} #{mouse_button_flag}')" = "1 1" ] ||
    { echo "FAIL: screen or drag reports not restored after the shell" >&2; exit 1; }
drag 30 6 45 12
at 12 35 "╔═[■]═══════════ Result "

# A larger terminal gets the whole screen, a smaller one a message, and the old size the
# program back.
t resize-window -t "$TMUX_SESSION" -x 100 -y 30
at 29 0 " Alt-X Exit  F2 Dialog"
at 0 1 "File"
t resize-window -t "$TMUX_SESSION" -x 70 -y 20
wait_for "The terminal must be at least 80 by 25 characters."
t resize-window -t "$TMUX_SESSION" -x 80 -y 25
at 24 0 " Alt-X Exit  F2 Dialog"
at 12 35 "╔═[■]═══════════ Result "

keys M-x
history() { t capture-pane -p -S -100 -t "$TMUX_SESSION"; }
wait_exit >/dev/null || exit 1
history | grep -qF "tv_demo exit status 0" ||
    { echo "FAIL: the program did not end with status 0" >&2; history >&2; exit 1; }
# Back on the normal screen, with the alternate screen and mouse reporting off again.
if screen | grep -qF "Result"; then
    echo "FAIL: the program's screen is still shown after it ended" >&2
    screen >&2
    exit 1
fi
modes=$(t display-message -p -t "$TMUX_SESSION" '#{alternate_on} #{mouse_any_flag} #{mouse_button_flag}')
[ "$modes" = "0 0 0" ] || { echo "FAIL: terminal modes after exit (alternate, mouse): $modes" >&2; exit 1; }
echo "PASS"
