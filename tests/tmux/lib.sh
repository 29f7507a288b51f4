# Helpers for tests that drive the real program in a tmux pane.
# Source this file; call tmux_start with a command, then send keys and read the screen.
set -euo pipefail

TMUX_SOCKET="gwtest-$$-$RANDOM"
TMUX_SESSION=gw
export LANG=C.UTF-8 TERM=tmux-256color

t() { tmux -L "$TMUX_SOCKET" "$@"; }

# tmux_start COMMAND...: a detached 80x25 pane running COMMAND; the pane stays when it ends.
# A shell around COMMAND writes its exit status into a file of its own for wait_exit: under
# load tmux may mark a pane dead long before it reports the status, and a sanitizer build
# ends in a way that tmux does not report at all.
tmux_start() {
    TMUX_STATUS_FILE=$(mktemp "${TMPDIR:-/tmp}/gwtest-status.XXXXXX")
    t -f /dev/null new-session -d -s "$TMUX_SESSION" -x 80 -y 25 \
        sh -c '"$@"; echo $? > "$0.part" && mv "$0.part" "$0"' "$TMUX_STATUS_FILE" "$@"
    t set-option -g remain-on-exit on
    trap tmux_stop EXIT
}
tmux_stop() {
    t kill-server 2>/dev/null || true
    rm -f "${TMUX_STATUS_FILE:-}" "${TMUX_STATUS_FILE:-}.part"
}

keys() { t send-keys -t "$TMUX_SESSION" "$@"; }
screen() { t capture-pane -p -t "$TMUX_SESSION"; }

# wait_for TEXT [SECONDS]: until the screen shows TEXT; fails with the screen when it does not.
wait_for() {
    local text=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 10; i++)); do
        screen | grep -qF -- "$text" && return 0
        sleep 0.1
    done
    echo "FAIL: screen never showed: $text" >&2
    screen >&2
    return 1
}

# wait_gone TEXT [SECONDS]
wait_gone() {
    local text=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 10; i++)); do
        screen | grep -qF -- "$text" || return 0
        sleep 0.1
    done
    echo "FAIL: screen still shows: $text" >&2
    screen >&2
    return 1
}

# wait_exit [SECONDS]: until COMMAND has ended; prints its exit status.
wait_exit() {
    local limit=${1:-10} i
    for ((i = 0; i < limit * 10; i++)); do
        if [ -s "$TMUX_STATUS_FILE" ]; then
            cat "$TMUX_STATUS_FILE"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: program did not end" >&2
    return 1
}

# wait_status_file FILE [SECONDS]: until the pane's command has written its exit status into
# FILE (start it as sh -c 'PROGRAM; echo $? >FILE'); prints the status. tmux does not always
# record the exit status of a dead pane, the file always has it.
wait_status_file() {
    local file=$1 limit=${2:-10} i
    for ((i = 0; i < limit * 10; i++)); do
        if [ -s "$file" ]; then
            cat "$file"
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: program did not end" >&2
    return 1
}
