#!/usr/bin/env bash
# The installed programs, as a new user meets them: the command line answered without a
# screen, the batch command on a shipped example, and the first start: no error box (the
# shipped defaults are found), F1 finds the help in share/gradewise, Update writes only the
# user's file under XDG_CONFIG_HOME, Alt-X ends with 0; then a project named on the command
# line, found and not found.
#   installed_program.sh BUILD_DIR [ROOT]
# ROOT is a staged install (DESTDIR + prefix, holding bin/ and share/); without it the build
# is installed into a directory of the test's own.
source "$(dirname "$0")/lib.sh"
build=$1

work=$(mktemp -d)
trap 'tmux_stop; rm -rf "$work"' EXIT
if [ -n "${2:-}" ]; then
    root=$(cd "$2" && pwd)
else
    DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
    root=$work/stage/usr
fi
bin=$root/bin
examples=$root/share/gradewise/examples

fail() { echo "FAIL: $*" >&2; screen >&2 || true; exit 1; }

# --help, --version and a usage error, on a plain terminal: no screen is started.
out=$("$bin/gradewise" --help) || fail "--help exit status"
grep -qF "usage: gradewise [PROJECT.pgd]" <<<"$out" || fail "--help: $out"
[ "$("$bin/gradewise" --version)" = "Gradewise version 1.20" ] || fail "--version"
status=0
err=$("$bin/gradewise" --bogus 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || fail "a usage error exits with $status"
grep -qF "gradewise: unknown option '--bogus'" <<<"$err" || fail "usage error: $err"
grep -q $'\e' <<<"$out$err" && fail "the screen was started"

# The batch command on the shipped example.
SOURCE_DATE_EPOCH=762883620 "$bin/gradewise-batch" report "$examples/highway.pgd" |
    grep -qF "Route 9 realignment" || fail "the batch report of the highway example"
status=0
"$bin/gradewise-batch" check "$examples/highway.pgd" >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "the highway example's check exits with $status"

# The first start: nothing of the user's yet.
before=$(find "$root" -newer "$bin/gradewise" | sort)
touch "$work/started"
tmux_start sh -c "cd '$work' && '$bin/gradewise'"
wait_row 25 "F1 Help"
keys F1
wait_for "The Gradewise screen"
keys Escape
wait_gone "The Gradewise screen"
if grep -aqF "defaults file" "$TMUX_OUTPUT_FILE"; then fail "an error box at the first start"; fi

keys M-d
wait_for "Update"
keys u
wait_note "Defaults updated successfully."
[ "$(stat -c %s "$XDG_CONFIG_HOME/gradewise/pelta.def")" = 136 ] || fail "the user's pelta.def"
written=$(find "$root" "$work" -newer "$work/started" -type f)
[ -z "$written" ] || fail "Update wrote elsewhere too: $written"
[ "$(find "$root" -newer "$bin/gradewise" | sort)" = "$before" ] || fail "the install was changed"
keys M-x
[ "$(wait_exit)" = 0 ] || fail "exit status"
tmux_stop

# A project on the command line opens as File > Open opens it, by a relative name too.
cp "$examples/highway.pgd" "$work/road.pgd"
tmux_start sh -c "cd '$work' && '$bin/gradewise' road.pgd"
wait_note "File opened successfully."
wait_row 25 "  road.pgd"
keys F4
wait_for "6400.0000"
keys Escape
wait_gone "6400.0000"
keys M-x
[ "$(wait_exit)" = 0 ] || fail "exit status with a project"
tmux_stop

# A project that is not there: Open's message, then a new project.
tmux_start sh -c "cd '$work' && '$bin/gradewise' missing.pgd"
wait_for "Could not open data file"
keys Enter
wait_gone "Could not open data file"
wait_row 25 "NONAME.PGD"
keys M-x
[ "$(wait_exit)" = 0 ] || fail "exit status after a missing project"
echo "installed program: ok"
