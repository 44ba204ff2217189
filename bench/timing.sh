# Timers for the bench scripts, which source this file: a command's wall time in milliseconds,
# the smallest, median and largest of several, their ratio, and a command's wall time and peak
# memory from /usr/bin/time. The machine's speed drifts from minute to minute: a script lets
# the commands it compares take turns and keeps several times of each.

# millis COMMAND...: runs COMMAND, its standard output thrown away, and prints its wall time in
# milliseconds; returns COMMAND's exit status, so that a=$(millis ...) under set -e stops the
# script where COMMAND failed (a command substitution does not stop by itself, and the time of a
# refused input is no figure).
millis() {
    local start end status=0
    start=$(date +%s%N)
    "$@" >/dev/null || status=$?
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
    return "$status"
}

# smallest NUMBER..., largest NUMBER..., median NUMBER...: of an even count, the lower middle.
smallest() { printf '%s\n' "$@" | sort -n | head -n 1; }
largest() { printf '%s\n' "$@" | sort -n | tail -n 1; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# ratio A B [DECIMALS]: A / B with DECIMALS digits after the point (default 2).
ratio() { awk -v a="$1" -v b="$2" -v digits="${3:-2}" 'BEGIN { printf "%." digits "f", a / b }'; }

# need_time: stops the script where /usr/bin/time is missing.
need_time() {
    [ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
}

# timed FILE COMMAND...: runs COMMAND under /usr/bin/time, which leaves COMMAND's wall time
# (h:mm:ss or m:ss) and its peak resident memory in KiB as the last line of FILE, and returns
# COMMAND's exit status. Read them with: read -r wall kib < <(tail -n 1 FILE)
timed() {
    local file=$1
    shift
    /usr/bin/time -f '%E %M' -o "$file" "$@"
}
