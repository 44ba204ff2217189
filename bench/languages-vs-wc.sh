#!/usr/bin/env bash
# lexiquant-count against `wc -w` on English, German and Russian text, in the same run, in
# C.UTF-8. The German and Russian texts are every manual page that Debian's manpages-de and
# manpages-ru install, each through
#   zcat PAGE | sed -e '/^\.\\"/d' -e 's/\\f[BIRP]//g' -e 's/^\.[A-Za-z]* *//'
# joined in the order the package lists them and repeated to at least MB megabytes; the English
# text is the King James Bible repeated KJV_COPIES times. The two packages are installed with
# apt-get when missing (as root); they are what the benchmark reads, not something the program
# needs.
#   bench/languages-vs-wc.sh [MB]     (default 45, in MiB)
#   KJV_TEXT=FILE     the English text (default: shared/data/kjvbible.txt beside the project)
#   KJV_COPIES=N      copies of it (default 10, about 43 MB)
#   ROUNDS=N          turns of each command (default 11)
#   BUILD=DIR         the build folder (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
kjv=${KJV_TEXT:-$here/../../shared/data/kjvbible.txt}
cd "$here/.."
megabytes=${1:-45}
copies_kjv=${KJV_COPIES:-10}
rounds=${ROUNDS:-11}
build=${BUILD:-build}
[ -f "$kjv" ] || { echo "missing $kjv: set KJV_TEXT" >&2; exit 1; }

packages=(manpages-de manpages-ru)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    [ "$(id -u)" -eq 0 ] || { echo "install ${missing[*]} (as root)" >&2; exit 1; }
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

cmake --build "$build" --target lexiquant-count >/dev/null
count="$build/bin/lexiquant-count"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexiquant-languages.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# repeat FILE COPIES OUT: whole copies, so that no word is cut where the text ends.
repeat() {
    local i
    for ((i = 0; i < $2; i++)); do cat "$1"; done >"$3"
}

# manual_pages PACKAGE OUT: the package's manual pages as text, joined.
manual_pages() {
    local page
    dpkg -L "$1" | grep -E '^/usr/share/man/.+\.gz$' | while read -r page; do
        [ -f "$page" ] || continue
        zcat "$page" | sed -e '/^\.\\"/d' -e 's/\\f[BIRP]//g' -e 's/^\.[A-Za-z]* *//'
    done >"$2"
    [ -s "$2" ] || { echo "no manual pages of $1 on this system (excluded by dpkg?)" >&2; exit 1; }
}

repeat "$kjv" "$copies_kjv" "$scratch/english.txt"
for language in de ru; do
    manual_pages "manpages-$language" "$scratch/pages-$language.txt"
    size=$(stat -c %s "$scratch/pages-$language.txt")
    repeat "$scratch/pages-$language.txt" $(((megabytes * 1048576 + size - 1) / size)) \
        "$scratch/$language.txt"
done

# The two commands take turns; each keeps its best and its median wall time.
export LC_ALL=C.UTF-8
printf '%-8s %7s %9s %9s %13s %13s %9s\n' text MiB words "distinct" "wc -w ms" \
    "count ms" "count/wc"
for name in english de ru; do
    text="$scratch/$name.txt"
    wc_ms=() count_ms=()
    for ((round = 0; round < rounds; round++)); do
        wc_ms+=("$(millis wc -w "$text")")
        count_ms+=("$(millis "$count" -j 1 "$text")")
    done
    totals=$("$count" --totals -o /dev/null "$text" 2>&1)
    words=$(sed -n 's/^Total Word Count: //p' <<<"$totals")
    distinct=$(sed -n 's/^Total Unique Words: //p' <<<"$totals")
    printf '%-8s %7s %9s %9s %6s/%-6s %6s/%-6s %4s/%-4s\n' "$name" \
        $(($(stat -c %s "$text") / 1048576)) "$words" "$distinct" \
        "$(smallest "${wc_ms[@]}")" "$(median "${wc_ms[@]}")" \
        "$(smallest "${count_ms[@]}")" "$(median "${count_ms[@]}")" \
        "$(ratio "$(smallest "${count_ms[@]}")" "$(smallest "${wc_ms[@]}")")" \
        "$(ratio "$(median "${count_ms[@]}")" "$(median "${wc_ms[@]}")")"
done
echo "(times: best/median of $rounds turns; count/wc: of the bests/of the medians)"
