#!/usr/bin/env bash
# The demo program's colours on a real terminal: the blue-on-gray desktop where the terminal
# has colours, and the monochrome palette (reverse, bold and underline, no colour at all) on
# a terminal without them. The colourless terminal is tmux's own description with its colours
# taken out, compiled for this test.
#   palette_test.sh BUILD_DIR
source "$(dirname "$0")/../../tmux/lib.sh"
build_dir=$1
work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT

printf 'tmux-mono|tmux without colours,\n\tcolors@, pairs@, setaf@, setab@, setf@, setb@, op@, use=tmux-256color,\n' \
    > "$work/mono.src"
tic -x -o "$work/terminfo" "$work/mono.src"

# cell_style ROW COL: the look of one cell (rows and columns from 0) as "fg bg reverse bold
# underline", read from the escape sequences of capture-pane -e, which carry the attributes
# on from cell to cell and from line to line.
cell_style() {
    t capture-pane -p -e -t "$TMUX_SESSION" | python3 -c '
import re, sys
row, col = int(sys.argv[1]), int(sys.argv[2])
st = {"fg": "-", "bg": "-", "rev": 0, "bold": 0, "ul": 0}
for y, line in enumerate(sys.stdin.read().split("\n")):
    x = 0
    for part in re.split(r"(\x1b\[[0-9;]*m)", line):
        if part.startswith("\x1b["):
            codes = [int(c) if c else 0 for c in part[2:-1].split(";")]
            for c in codes:
                if c == 0: st = {"fg": "-", "bg": "-", "rev": 0, "bold": 0, "ul": 0}
                elif c == 1: st["bold"] = 1
                elif c == 4: st["ul"] = 1
                elif c == 7: st["rev"] = 1
                elif c == 39: st["fg"] = "-"
                elif c == 49: st["bg"] = "-"
                elif 30 <= c <= 37 or 90 <= c <= 97: st["fg"] = str(c)
                elif 40 <= c <= 47 or 100 <= c <= 107: st["bg"] = str(c)
                else: st["fg"] = st["bg"] = "other"
            continue
        for _ in part:
            if (y, x) == (row, col):
                print(st["fg"], st["bg"], st["rev"], st["bold"], st["ul"])
                sys.exit(0)
            x += 1
print("none")' "$1" "$2"
}
style_is() { [ "$(cell_style "$1" "$2")" = "$3" ]; }
expect_style() {
    wait_until style_is "$@" 2>/dev/null ||
        { echo "FAIL: cell $2,$1 looks [$(cell_style "$1" "$2")], expected [$3]" >&2; exit 1; }
}

tmux_start "$build_dir/tv_demo"
wait_for "Controls"
expect_style 1 0 "34 47 0 0 0"    # the desktop pattern: blue on light gray
expect_style 2 5 "97 47 0 0 0"    # the active dialog's frame: bright white on gray
expect_style 4 12 "93 47 0 0 0"   # the hot letter N of the focused field's label: yellow
keys M-x
tmux_stop
# A server of its own: one starting on the socket of a server still shutting down can fail.
TMUX_SOCKET=$TMUX_SOCKET-mono
tmux_start env TERMINFO="$work/terminfo" TERM=tmux-mono "$build_dir/tv_demo"
trap 'tmux_stop; rm -rf "$work"' EXIT
wait_for "Controls"
if t capture-pane -p -e -t "$TMUX_SESSION" | grep -qE $'\e\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;[0-9;]*)?m'; then
    echo "FAIL: colours on a terminal without them" >&2
    exit 1
fi
expect_style 1 0 "- - 1 0 0"      # the desktop in reverse video
expect_style 2 5 "- - 1 0 0"      # the dialog's frame too
expect_style 4 12 "- - 0 0 1"     # the hot letter of the focused field's label underlined,
expect_style 4 13 "- - 0 1 0"     # the rest of the label bright
expect_style 24 1 "- - 1 1 0"     # the status line's key: reverse and bright
# Keys work as on a colour terminal.
keys "Mono"
wait_for "Name:   Mono"
keys M-x
echo "PASS"
