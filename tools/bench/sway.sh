#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the idle game costs under sway (headless, pixman, as a plain user when run as root),
# against an empty frameless full-screen window:
#   tools/bench/sway.sh BUILDDIR [RUNS] [WIDTHxHEIGHT] [FROM SECONDS]
# starts the game (BUILDDIR/palix32, in a folder with copies of data/) and
# BUILDDIR/tools/bench/emptywindow in turn, RUNS times each (3 unless told), on an output of
# 1920x1080 unless told, and prints for each the median of: resident memory and the part of
# it in Wayland shm buffers (with their count) at the end, and the CPU used from second FROM
# (4) for SECONDS (10) of idling, the attract animation running in the game. Then the game
# once more with WAYLAND_DEBUG=1: the frames it commits and the pixels they damage, the
# buffers it makes and the releases it gets in the same window of time.
# Needs BUILDDIR/tests/wayland/vpointer (the Wayland tests' pointer) for the seat.
# What to expect there: sway's pixman renderer shows a client's shm buffer in place and lets
# it go only when the next one comes, so a window that changes at all holds two, and Qt 6.4
# copies the whole of the last into the other before every frame (five a second while the
# sweep runs). A compositor that copies what it is sent (weston's GL renderer, for one)
# hands each buffer back at once, and the game runs on one.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] || { sed -n 4,19p "$0" | sed 's/^# \{0,1\}//'; exit 2; }
build=$(cd "$1" && pwd) runs=${2:-3} size=${3:-1920x1080} from=${4:-4} span=${5:-10}
case=bench
vpointer=$build/tests/wayland/vpointer
for f in "$build/palix32" "$build/tools/bench/emptywindow" "$vpointer"; do
    [ -x "$f" ] || { echo "missing $f: build palix32, emptywindow and vpointer" >&2; exit 2; }
done
source "$root/tests/wayland/sway.sh"
startsway "$size"
cp "$root"/data/*.jpg "$root"/data/*.bmp "$game"/
cp "$build/palix32" "$build/tools/bench/emptywindow" "$work"/
[ ${#as[@]} -eq 0 ] || chown -R "$user:" "$game"

# launch PROGRAM [VAR=VALUE...]: as the user of our sway, in the game folder, as $pid.
launch() {
    local program=$1
    shift
    (cd "$game" && exec "${as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" \
        XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland "$@" \
        "$work/$program" >"$work/$program.log" 2>&1) &
    pid=$!
}
stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=; }
# Nanoseconds on a CPU, every thread of the process.
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {printf "%d\n", t}'; }
rss() { awk '/^VmRSS/ {print $2}' /proc/"$1"/status; }
# The window's buffers: "count kB".
shm() { awk '/^[0-9a-f]+-/ {on = /memfd:wayland-shm/; if (on) n++} on && /^Rss:/ {kb += $2} END {print n + 0, kb + 0}' /proc/"$1"/smaps; }

# measure PROGRAM: one run; "rss_kB shm_count shm_kB cpu_percent".
measure() {
    launch "$1"
    sleep "$from"
    local c0 c1
    c0=$(cpu "$pid")
    sleep "$span"
    c1=$(cpu "$pid")
    kill -0 "$pid" 2>/dev/null || { cat "$work/$1.log"; fail "$1 ended early"; }
    echo "$(rss "$pid") $(shm "$pid") $(awk -v a="$c0" -v b="$c1" -v s="$span" 'BEGIN {printf "%.3f", (b - a) / s / 1e7}')"
    stop
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for run in $(seq "$runs"); do
    for program in palix32 emptywindow; do
        read -r r n k c <<<"$(measure "$program")"
        echo "run $run $program: rss ${r} kB, $n shm buffers ${k} kB, cpu ${c} %"
        echo "$r $n $k $c" >>"$work/$program.runs"
    done
done
for program in palix32 emptywindow; do
    for col in 1 2 3 4; do
        printf -v "m_${program}_$col" %s "$(cut -d' ' -f$col "$work/$program.runs" | median)"
    done
done
echo "median of $runs, cpu from second $from for $span s, output $size:"
for program in palix32 emptywindow; do
    eval "echo \"  $program: rss \$m_${program}_1 kB, \$m_${program}_2 shm buffers \$m_${program}_3 kB, cpu \$m_${program}_4 %\""
done
awk -v g="$m_palix32_1" -v e="$m_emptywindow_1" -v cg="$m_palix32_4" -v ce="$m_emptywindow_4" 'BEGIN {
    printf "  game - empty: rss %+.1f MB; cpu %+.3f points (%.2fx)\n", (g - e) / 1024, cg - ce, (ce > 0 ? cg / ce : 0) }'

# What goes over the wire while the game idles.
launch palix32 WAYLAND_DEBUG=1
sleep $((from + span + 1))
stop
awk -v from="$from" -v to="$((from + span))" '
    /^\[/ { t = $0; sub(/^\[ */, "", t); sub(/\].*/, "", t); t += 0; if (!t0) t0 = t; s = (t - t0) / 1000 }
    /wl_surface@[0-9]+\.commit\(\)/ { if (s >= from && s < to) commits++; all++ }
    /wl_shm_pool@[0-9]+\.create_buffer\(/ { buffers++; if (s >= from && s < to) late++ }
    /wl_buffer@[0-9]+\.release\(\)/ { if (s >= from && s < to) releases++ }
    /wl_callback@[0-9]+\.done\(/ { if (s >= from && s < to) frames++ }
    /wl_surface@[0-9]+\.damage_buffer\(/ { if (s >= from && s < to) { c = split($0, a, /[(), ]+/); n = 0
        for (i = 1; i <= c; i++) if (a[i] ~ /^[0-9]+$/) v[++n] = a[i]; if (n >= 4) damaged += v[n - 1] * v[n] } }
    END { printf "  wire (game, seconds %d-%d): %d commits (%.0f pixels damaged each), %d frame callbacks, %d buffer releases; %d buffers made in all (%d in the window), %d commits in all\n",
                 from, to, commits, commits ? damaged / commits : 0, frames, releases, buffers, late, all }' "$work/palix32.log"
[ -n "${PALIX_BENCH_KEEP:-}" ] && cp "$work/palix32.log" "$PALIX_BENCH_KEEP"
exit 0
