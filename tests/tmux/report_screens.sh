#!/usr/bin/env bash
# The report screens in the real program at 80x25: F5 on a road of three PIs shows the
# preview with the page header and the project information, and, scrolled down, the curve
# data and the point data; Esc closes it; F6 with File writes ROAD.PRN beside ROAD.PGD and
# says so.
source "$(dirname "$0")/lib.sh"
build=$1

work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
cp "$build/gradewise" "$build/pelta.hlp" "$work/"
"$build/make_road_project" "$work/ROAD.PGD"

fail() { echo "FAIL: $*" >&2; screen >&2; exit 1; }

tmux_start sh -c "cd '$work' && ./gradewise"
trap 'tmux_stop; rm -rf "$work"' EXIT

wait_for "Could not open defaults file" 10
keys Enter
wait_gone "Could not open defaults file"

# Open the road.
keys F3
wait_for "Open a file"
keys ROAD.PGD Enter
wait_gone "Open a file"
wait_for "File opened successfully." 5
wait_gone "File opened successfully." 5
screen | sed -n 25p | grep -q "ROAD.PGD" || fail "the file status does not name ROAD.PGD"

# The preview, from the top of the first page.
keys F5
wait_for "Print Preview Window (press ESC to close)"
wait_for "Gradewise v1.20"
wait_for "Page 1"
wait_for "Project Name: County Road 12"
wait_for "PROJECT INFORMATION"
wait_for "Company Name: Valley Engineering"
screen | grep -q "CURVE DATA" && fail "the preview does not start at its top"

# Scrolling down brings the curve data, then the point data.
scroll_until() {
    local text=$1 i
    for ((i = 0; i < 20; i++)); do
        screen | grep -qF -- "$text" && return 0
        keys PageDown
        sleep 0.1
    done
    fail "scrolling never showed: $text"
}
scroll_until "CURVE DATA"
scroll_until "POINT DATA"
scroll_until "End Sta."
screen | grep -q "═════════" || fail "no page separator in the preview"

# Esc closes the preview.
keys Escape
wait_gone "Print Preview Window"

# F6: the Print Report dialog; File writes the report file beside the project.
keys F6
wait_for "Print Report"
wait_for "Destination:"
keys M-f
wait_for "(•) File"
keys Enter
wait_for "File written to"
wait_for "$work/ROAD.PRN"
[ -s "$work/ROAD.PRN" ] || fail "ROAD.PRN was not written"
grep -q "PROJECT INFORMATION" "$work/ROAD.PRN" || fail "ROAD.PRN lacks the project information"
grep -q "POINT DATA" "$work/ROAD.PRN" || fail "ROAD.PRN lacks the point data"
keys Enter
wait_gone "File written to"

# The next Print opens on the file; Cancel leaves it.
keys F6
wait_for "(•) File"
keys Escape
wait_gone "Print Report"

keys M-x
status=$(wait_exit 10) || fail "the program did not end"
[ "$status" = 0 ] || fail "exit status $status"
echo "report screens: ok"
