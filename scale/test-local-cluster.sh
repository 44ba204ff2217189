#!/usr/bin/env bash
# lexiquant-dask on a local Dask cluster: a scheduler and two worker processes, on 127.0.0.1
# only, started and stopped by this script and bounded in time. The result must equal one local
# lexiquant-count of the same files, byte for byte, in several formats, and the driver's standard
# error that of the local count; one worker is made to die at its first task and the job must
# still come out the same; a file that cannot be read must end the job at once with its name;
# bad options, an output that cannot be made and a scheduler that cannot be reached must fail
# before any work, in lexiquant-count's words. The time limits are far above what a busy machine
# needs: they only stop a run that hangs.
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
unset LANGUAGE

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
printf '# a few of the Bible'"'"'s\nsay -> said, saith, sayest\nbe -> is, was, were, art\n' >"$work/lemmas.txt"
printf 'say -> said\nsaith\n' >"$work/bad-lemmas.txt"

# The cluster: every service on 127.0.0.1, ports chosen free, everything ends within 30 minutes.
# On a loaded machine Dask's processes may stall for seconds: its connections get minutes.
export DASK_DISTRIBUTED__COMM__TIMEOUTS__CONNECT=300s DASK_DISTRIBUTED__COMM__TIMEOUTS__TCP=300s
port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
scheduler=tcp://127.0.0.1:$port
timeout 1800 "$python" -m distributed.cli.dask_scheduler --host 127.0.0.1 --port "$port" \
    --no-dashboard >"$work/scheduler.log" 2>&1 &
pids+=($!)
mkdir "$work/crash"
for n in 1 2; do
    LEXIQUANT_DASK_CRASH_ONCE=$work/crash timeout 1800 "$python" -m distributed.cli.dask_worker \
        "$scheduler" --host 127.0.0.1 --nthreads 1 --no-dashboard --memory-limit 0 \
        --local-directory "$work/worker$n" >"$work/worker$n.log" 2>&1 &
    pids+=($!)
done
timeout 600 "$python" -c "
from dask.distributed import Client
with Client('$scheduler', timeout='300s') as client:
    client.wait_for_workers(2, timeout=300)
" || fail "the cluster did not start"

driver() { # OPTIONS...: the driver on this cluster, three files a task, two partial counts a merge
    timeout 600 "$python" "$driver" --scheduler "$scheduler" --timeout 300 --counter "$counter" \
        --log "$work/driver.log" --files-per-task 3 --fan-in 2 "$@"
}

run_both() { # OPTIONS...: the driver's output and one local count's must be the same bytes
    local name=$1
    shift
    local started ended
    started=$(date +%s%N)
    driver "$@" -o "$work/$name.dask" "${files[@]}" 2>"$work/$name.dask.err" ||
        fail "$name: the driver failed: $(cat "$work/$name.dask.err")"
    ended=$(date +%s%N)
    "$counter" "$@" -o "$work/$name.local" "${files[@]}" 2>"$work/$name.local.err"
    cmp "$work/$name.dask" "$work/$name.local" || fail "$name: the outputs differ"
    cmp "$work/$name.dask.err" "$work/$name.local.err" ||
        fail "$name: standard error is not the local count's:" \
            "$(diff "$work/$name.local.err" "$work/$name.dask.err")"
    echo "ok: $name ($(((ended - started) / 1000000)) ms on the cluster)"
}

# The first task kills its worker: Dask must run it again and the result be the same.
run_both words
[ -e "$work/crash/crashed" ] || fail "no worker was made to die"
run_both phrases -p 2 -s count --format json --totals
run_both filtered -f "$work/filter.txt" --format report
# The word forms: the workers count with them, the last merge checks them; stop lists and the
# filter on phrases' edges apply at the last merge; the lemma list reaches the workers by Dask.
run_both forms --keep-apostrophes-hyphens --no-numbers --match-case -s count --format json
run_both stop-list -p 3 --no-numbers --stop-list en --filter-phrase-edges -s count
run_both lemmas --lemmas "$work/lemmas.txt" --stem en --format json

expect_failure() { # NAME STATUS MESSAGE COMMAND...: fails with STATUS, one line MESSAGE on stderr
    local name=$1 expected=$2 message=$3 status=0
    shift 3
    "$@" >"$work/$name.out" 2>"$work/$name.err" || status=$?
    [ "$status" -eq "$expected" ] ||
        fail "$name: exit status $status, not $expected: $(cat "$work/$name.err")"
    [ "$(head -n 1 "$work/$name.err")" = "$message" ] ||
        fail "$name: the message is not '$message': $(cat "$work/$name.err")"
    [ ! -s "$work/$name.out" ] || fail "$name: output written"
}

missing=$work/texts/part10missing
expect_failure missing 3 "lexiquant-count: Cannot open file \"$missing\". No such file or directory." \
    driver "${files[@]:0:12}" "$missing" "${files[@]:12}"
echo "ok: a file that cannot be read fails the job with its name"

# Checked before the job: the scheduler named does not even exist, and is never asked.
nowhere=tcp://127.0.0.1:1
checked() { timeout 600 "$python" "$driver" --scheduler "$nowhere" --counter "$counter" "$@"; }
expect_failure phrase-length 2 "lexiquant-count: invalid phrase length '9' (1 to 5)" \
    checked -p 9 "${files[@]}"
expect_failure sort-order 2 "lexiquant-count: invalid sort order 'bogus' (words or count)" \
    checked --sort bogus "${files[@]}"
expect_failure input-format 2 "lexiquant-count: invalid input format 'rtf' (auto, text, html, pdf, docx, odt, epub or markdown)" \
    checked --input-format rtf "${files[@]}"
expect_failure web-address 2 "usage: lexiquant-dask [-h] --scheduler ADDRESS [--timeout SECONDS]" \
    checked "${files[@]:0:2}" https://example.org/page.html
expect_failure by-text 2 "usage: lexiquant-dask [-h] --scheduler ADDRESS [--timeout SECONDS]" \
    checked --by-text "${files[@]:0:2}"
grep -q "^lexiquant-dask: error: --by-text is not done on a cluster: run lexiquant-count itself" \
    "$work/by-text.err" || fail "by-text: $(cat "$work/by-text.err")"
expect_failure keywords 2 "usage: lexiquant-dask [-h] --scheduler ADDRESS [--timeout SECONDS]" \
    checked --keywords --reference="${files[0]}" "${files[@]:1:2}"
expect_failure filter-file 3 "lexiquant-count: Cannot open file \"$work/none.txt\". No such file or directory." \
    checked -f "$work/none.txt" "${files[@]}"
expect_failure output-place 3 "lexiquant-count: $work/no/out.csv: Invalid filename." \
    checked -o "$work/no/out.csv" "${files[@]}"
expect_failure lemma-list 3 "lexiquant-count: Cannot read the lemma list \"$work/bad-lemmas.txt\". Line 2: no \"->\"." \
    checked --lemmas "$work/bad-lemmas.txt" "${files[@]}"
expect_failure stop-list 2 "lexiquant-count: invalid language 'klingon' for '--stop-list' (a name in English or an ISO 639-1 code: af, ar, bg, bn, br, ca, cs, da, de, el, en, eo, es, et, eu, fa, fi, fr, ga, gl, gu, ha, he, hi, hr, hu, hy, id, it, ja, ko, ku, la, lt, lv, mr, ms, nl, no, pl, pt, ro, ru, sk, sl, so, st, sv, sw, th, tl, tr, uk, ur, vi, yo, zh, zu)" \
    checked --stop-list klingon "${files[@]}"
# Abbreviations that worked before the word-form options came keep their meaning.
"$python" - "$driver" <<'PYTHON' || fail "an abbreviation of lexiquant-dask changed its meaning"
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("driver", sys.argv[1])
driver = importlib.util.module_from_spec(importlib.util.spec_from_loader("driver", loader))
loader.exec_module(driver)
sys.argv = ["lexiquant-dask", "--sc", "tcp://x:1", "--filt", "a.txt", "--filte", "b.txt",
            "--ma", "--ste", "en", "--sto", "de", "--filter-", "c.txt"]
got = driver._arguments()
assert got.filter == ["a.txt", "b.txt"] and got.match_case and got.stem == "en", got
assert got.stop_list == ["de"] and got.filter_phrase_edges and got.files == ["c.txt"], got
PYTHON
expect_failure unreachable 3 "lexiquant-dask: cannot reach the Dask scheduler at $nowhere: Timed out trying to connect to $nowhere after 2 s" \
    checked --timeout 2 "${files[@]}"
[ "$(wc -l <"$work/unreachable.err")" -eq 1 ] ||
    fail "unreachable: more than one line: $(cat "$work/unreachable.err")"
echo "ok: bad options, an output that cannot be made and an unreachable scheduler fail first"

# A file that cannot be read ends the job at once: the last task, which would wait for a writer
# of its FIFO for ever, must not hold it up. The FIFO is opened and closed afterwards, so that a
# count waiting on it ends.
mkfifo "$work/waiting.fifo"
expect_failure at-once 3 "lexiquant-count: Cannot open file \"$missing\". No such file or directory." \
    driver "$missing" "${files[@]}" "$work/waiting.fifo"
exec {fifo}<>"$work/waiting.fifo"
exec {fifo}>&-
echo "ok: a file that cannot be read ends the job at once"

local_ms() { # the local count of the same files, for comparison
    local started ended
    started=$(date +%s%N)
    "$counter" "${files[@]}" >/dev/null
    ended=$(date +%s%N)
    echo $(((ended - started) / 1000000))
}
echo "local lexiquant-count of the same ${#files[@]} files: $(local_ms) ms"
echo "9 passed, 0 failed"
