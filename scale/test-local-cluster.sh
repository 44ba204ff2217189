#!/usr/bin/env bash
# lexiquant-dask on a local Dask cluster: a scheduler and two worker processes, on 127.0.0.1
# only, started and stopped by this script and bounded in time. The result must equal one local
# lexiquant-count of the same files, byte for byte, in several formats; one worker is made to
# die at its first task and the job must still come out the same; a file that cannot be read
# must fail the job with its name.
# Usage: scale/test-local-cluster.sh [BUILD]   (the build folder holding bin/lexiquant-count,
# default build/); KJV names the text the files are cut from.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build}")
counter=$build/bin/lexiquant-count
kjv=$(realpath "${KJV:-$here/../../shared/data/kjvbible.txt}")
python=/usr/bin/python3 # Debian's, which has python3-dask and python3-distributed
driver=$here/lexiquant-dask
export LC_ALL=C.UTF-8

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        # timeout(1) passes the signal on; give each process ten seconds, then force it.
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do echo "--- $log" >&2; tail -20 "$log" >&2; done
    exit 1
}

# The files: the Bible cut into 20 pieces at line ends, and a few of other kinds in between.
mkdir "$work/texts"
split -n l/20 -d "$kjv" "$work/texts/part"
printf 'caf\xe9 CAF\xc9 Caf\xe9\r\n' >"$work/texts/part05w1252"
printf '\xff\xfeL\0o\0r\0d\0 \0l\0o\0r\0d\0\n\0' >"$work/texts/part09utf16"
: >"$work/texts/part13empty"
printf '!!! ???\n' >"$work/texts/part17punct"
files=("$work"/texts/*)
printf 'the\nand\nof the\n' >"$work/filter.txt"

# The cluster: every service on 127.0.0.1, ports chosen free, everything ends within 15 minutes.
port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
scheduler=tcp://127.0.0.1:$port
timeout 900 "$python" -m distributed.cli.dask_scheduler --host 127.0.0.1 --port "$port" \
    --no-dashboard >"$work/scheduler.log" 2>&1 &
pids+=($!)
mkdir "$work/crash"
for n in 1 2; do
    LEXIQUANT_DASK_CRASH_ONCE=$work/crash timeout 900 "$python" -m distributed.cli.dask_worker \
        "$scheduler" --host 127.0.0.1 --nthreads 1 --no-dashboard --memory-limit 0 \
        --local-directory "$work/worker$n" >"$work/worker$n.log" 2>&1 &
    pids+=($!)
done
timeout 120 "$python" -c "
from dask.distributed import Client
with Client('$scheduler', timeout='60s') as client:
    client.wait_for_workers(2, timeout=60)
" || fail "the cluster did not start"

run_both() { # OPTIONS...: the driver's output and one local count's must be the same bytes
    local name=$1
    shift
    local started ended
    started=$(date +%s%N)
    timeout 300 "$python" "$driver" --scheduler "$scheduler" --counter "$counter" \
        --files-per-task 3 --fan-in 2 "$@" -o "$work/$name.dask" "${files[@]}" \
        2>"$work/$name.dask.err" || fail "$name: the driver failed: $(cat "$work/$name.dask.err")"
    ended=$(date +%s%N)
    "$counter" "$@" -o "$work/$name.local" "${files[@]}" 2>"$work/$name.local.err"
    cmp "$work/$name.dask" "$work/$name.local" || fail "$name: the outputs differ"
    cmp "$work/$name.dask.err" "$work/$name.local.err" || fail "$name: the totals differ"
    echo "ok: $name ($(((ended - started) / 1000000)) ms on the cluster)"
}

# The first task kills its worker: Dask must run it again and the result be the same.
run_both words
[ -e "$work/crash/crashed" ] || fail "no worker was made to die"
run_both phrases -p 2 -s count --format json --totals
run_both filtered -f "$work/filter.txt" --format report

missing=$work/texts/part10missing
set +e
timeout 300 "$python" "$driver" --scheduler "$scheduler" --counter "$counter" \
    --files-per-task 3 --fan-in 2 "${files[@]:0:12}" "$missing" "${files[@]:12}" \
    >"$work/missing.out" 2>"$work/missing.err"
status=$?
set -e
[ "$status" -eq 3 ] || fail "a missing file: exit status $status, not 3"
grep -q "Cannot open file \"$missing\"" "$work/missing.err" ||
    fail "a missing file is not named: $(cat "$work/missing.err")"
[ ! -s "$work/missing.out" ] || fail "a missing file: output written"
echo "ok: a file that cannot be read fails the job with its name"

local_ms() { # the local count of the same files, for comparison
    local started ended
    started=$(date +%s%N)
    "$counter" "${files[@]}" >/dev/null
    ended=$(date +%s%N)
    echo $(((ended - started) / 1000000))
}
echo "local lexiquant-count of the same ${#files[@]} files: $(local_ms) ms"
echo "4 passed, 0 failed"
