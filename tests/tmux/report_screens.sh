#!/usr/bin/env bash
# The report screens in the real program at 80x25: a report point added in the Report Setup's
# points window stays when the setup is cancelled; F5 on a road of three PIs shows the
# preview with the page header and the project information, and, scrolled down, the curve
# data and the point data with that point; Esc closes it; F6 with File writes ROAD.PRN beside
# ROAD.PGD and says so; New closes the preview of the old project.
source "$(dirname "$0")/lib.sh"
build=$1

work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
cp "$build/gradewise" "$build/pelta.hlp" "$work/"
"$build/make_road_project" "$work/ROAD.PGD"

fail() { echo "FAIL: $*" >&2; screen >&2; exit 1; }

tmux_start sh -c "cd '$work' && ./gradewise; echo \$? >exit_status"
trap 'tmux_stop; rm -rf "$work"' EXIT

wait_for "Could not open defaults file" 10
keys Enter
wait_gone "Could not open defaults file"

# Open the road.
keys F3
wait_for "Open a file"
keys ROAD.PGD Enter
wait_gone "Open a file"
wait_note "File opened successfully."
wait_row 25 "ROAD.PGD" || fail "the file status does not name ROAD.PGD"

# Edit > Report Setup > Points: insert a point; Close, then Cancel the setup.
keys M-e s
wait_for "Report Setup"
wait_for "Report Title:  Final profile"
keys M-p
wait_for "Individual Report Points"
wait_for "<empty>"
keys M-i
wait_for "Individual Report Station"
keys 1234.5 Tab Bridge Tab -0.25 Enter
wait_gone "Individual Report Station"
wait_for "1      1234.5000   Bridge          -0.2500"
keys M-c
wait_gone "Individual Report Points"
keys Escape
wait_gone "Report Title:"
wait_row 25 "* ROAD.PGD" || fail "the new point did not modify the project"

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
scroll_until() { press_until "$1" PageDown 20 || fail "scrolling never showed: $1"; }
scroll_until "CURVE DATA"
scroll_until "POINT DATA"
scroll_until "1234.5000       104.4400        2.0000     -0.2500   Bridge"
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
grep -q "   Bridge"$'\r'"\$" "$work/ROAD.PRN" || fail "ROAD.PRN lacks the report point"
keys Enter
wait_gone "File written to"

# The next Print opens on the file; Cancel leaves it.
keys F6
wait_for "(•) File"
keys Escape
wait_gone "Print Report"

# File > New disposes the project, and the preview of the old one, the selected window,
# closes with it.
keys F5
wait_for "Print Preview Window (press ESC to close)"
# Written: the status window over this line has closed (keys typed before are dropped).
wait_for "Company Name: Valley Engineering"
keys M-f n
wait_for "Current file has been modified."
keys n
wait_gone "Print Preview Window" 5
wait_for "NONAME.PGD"

keys M-x
status=$(wait_status_file "$work/exit_status") || fail "the program did not end"
[ "$status" = 0 ] || fail "exit status $status"
echo "report screens: ok"
