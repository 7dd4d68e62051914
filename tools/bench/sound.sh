#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What sound costs the game, on Xvfb with openbox and a private PulseAudio server with a null
# sink (run as a plain user when started as root):
#   tools/bench/sound.sh PALIX32 [PALIX32_WITHOUT_SOUND] [RUNS]
# prints, for each program given: start-up to the first frame (median of RUNS, interleaved),
# memory and threads once idle (the attract animation running), CPU over 10 idle seconds;
# then for the sounding game the time from a click (xdotool) to the server's answer and from
# the game's request to that answer, medians over 20 cards turned.
# The probes that chose libpulse's sample cache over OpenAL Soft and QSoundEffect are in
# soundprobes/ beside it, each with its build line.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
withsound=$1 without=${2:-} runs=${3:-15}
user=palixsound
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT

as=()
if [ "$(id -u)" -eq 0 ]; then
    id -u "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    as=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups)
fi
mkdir -m 700 "$work/pulse"
[ ${#as[@]} -eq 0 ] || chown "$user:" "$work/pulse"
"${as[@]}" env -i PATH=/usr/bin:/bin HOME="$work/pulse" XDG_RUNTIME_DIR="$work/pulse" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
    --load='module-null-sink sink_name=bench' \
    --load="module-native-protocol-unix socket=$work/pulse/pulse.sock auth-anonymous=1" >/dev/null 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$work/pulse/pulse.sock PULSE_CLIENTCONFIG=/dev/null
export XDG_CONFIG_HOME=$work/config LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

exec 3<>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
mkdir "$work/game"
cp "$root"/data/*.jpg "$root"/data/*.bmp "$work/game/"
cd "$work/game"

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] }'; }

# Start-up: from exec to the end at the first frame, the programs taking turns.
programs=("$withsound")
[ -n "$without" ] && programs+=("$without")
key() { echo "$work/start-$(echo "$1" | md5sum | cut -c1-6)"; }
for _ in $(seq "$runs"); do
    for p in "${programs[@]}"; do
        t0=$(date +%s%N)
        PALIX_EXIT_AT_FIRST_FRAME=1 QT_QPA_PLATFORM=xcb "$p" >/dev/null 2>&1
        echo $((($(date +%s%N) - t0) / 1000)) >>"$(key "$p")"
    done
done
for p in "${programs[@]}"; do
    echo "$p: start-up to the first frame, median of $runs: $(awk '{ print $1 / 1000 }' "$(key "$p")" | median) ms"
done

# Idle: memory, threads and CPU once the splash is over and the attract animation runs.
for p in "${programs[@]}"; do
    QT_QPA_PLATFORM=xcb "$p" >/dev/null 2>&1 &
    game=$!
    sleep 8
    rss=$(awk '/^VmRSS:/ { print $2 }' /proc/$game/status)
    pss=$(awk '/^Pss:/ { print $2 }' /proc/$game/smaps_rollup)
    threads=$(ls /proc/$game/task | wc -l)
    cpu0=$(awk '{ print $14 + $15 }' /proc/$game/stat)
    sleep 10
    cpu=$(( ($(awk '{ print $14 + $15 }' /proc/$game/stat) - cpu0) * 1000 / $(getconf CLK_TCK) ))
    echo "$p: idle RSS $rss kB, PSS $pss kB, $threads threads, CPU $cpu ms in 10 s"
    kill $game
    wait $game 2>/dev/null
done

# Latency: twenty cards turned by clicks, each timed just before xdotool sends it.
export PALIX_SOUND_LOG=$work/sound.log
: >"$work/presses"
QT_QPA_PLATFORM=xcb "$withsound" >/dev/null 2>&1 &
game=$!
pids+=($game)
sleep 5
window() {
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
    echo "no window '$1'" >&2
    exit 1
}
xdotool mousemove --sync 748 52 click 1
xdotool windowactivate --sync "$(window 'Chose difficulty')" key Return
xdotool windowactivate --sync "$(window 'Palix 3 for Windows')"
xdotool mousemove --sync 900 700 key Return
sleep 3  # the preview
: >"$work/sound.log"
for n in $(seq 20); do
    cell=$(( (n - 1) % 20 + 1 ))
    "$root/tests/e2e/timedpress.py" "$work/presses" click $(((cell - 1) % 5 * 130 + 65)) $(((cell - 1) / 5 * 130 + 65))
    sleep 0.6
done
awk 'BEGIN { n = 0; m = 0 } NR == FNR { press[n++] = $1; next } $1 == "turn" && $3 != "-" { asked[m] = $2; answered[m] = $3; ++m }
    END {
        for (i = 0; i < n; ++i) for (j = 0; j < m; ++j) if (asked[j] >= press[i]) { print "press", (answered[j] - press[i]) * 1000; break }
        for (j = 0; j < m; ++j) print "request", (answered[j] - asked[j]) * 1000
    }' "$work/presses" "$work/sound.log" >"$work/latency"
echo "$withsound: click to the server's answer, median of $(grep -c ^press "$work/latency"): $(awk '$1 == "press" { print $2 }' "$work/latency" | median) ms (worst $(awk '$1 == "press" { print $2 }' "$work/latency" | sort -n | tail -n1) ms)"
echo "  each click, in order (ms): $(awk '$1 == "press" { printf "%.1f ", $2 }' "$work/latency")"
echo "  request to answer, in order (ms): $(awk '$1 == "request" { printf "%.1f ", $2 }' "$work/latency")"
echo "$withsound: the game's request to the server's answer, median of $(grep -c ^request "$work/latency"): $(awk '$1 == "request" { print $2 }' "$work/latency" | median) ms"
