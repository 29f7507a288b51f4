# Mouse input for tests in a tmux pane (source after lib.sh). tmux cannot click by itself, so
# the reports a terminal sends for the mouse are typed into the pane: the X10 form ESC [ M
# followed by the button code, the column and the row, each plus 32 and counted from 1. The
# terminal description of lib.sh (tmux-256color) announces this form, so ncurses reads them
# as it reads a real mouse. Columns and rows here count from 0, as capture-pane shows them.

# mouse_report CODE X Y: the bytes of one report (code 0 left press, 3 release, 32 a move
# with the left button held).
mouse_report() {
    printf '\033[M%b%b%b' "\\$(printf %03o $((32 + $1)))" "\\$(printf %03o $((33 + $2)))" \
        "\\$(printf %03o $((33 + $3)))"
}

# click X Y: the left button pressed and let go at a cell.
click() { keys -l "$(mouse_report 0 "$1" "$2")$(mouse_report 3 "$1" "$2")"; }

# double_click X Y: two clicks at a cell, typed at once so that they come within the
# double-click time.
double_click() {
    local one
    one="$(mouse_report 0 "$1" "$2")$(mouse_report 3 "$1" "$2")"
    keys -l "$one$one"
}

# drag X1 Y1 X2 Y2: press at the first cell, move to the second with the button held, let go.
drag() {
    keys -l "$(mouse_report 0 "$1" "$2")"
    sleep 0.1
    keys -l "$(mouse_report 32 "$3" "$4")"
    sleep 0.1
    keys -l "$(mouse_report 3 "$3" "$4")"
}
