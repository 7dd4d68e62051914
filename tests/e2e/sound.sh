#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sounds on the real program under Xvfb, with a sound server of the test's own
# (PulseAudio with a null sink, run as a plain user: it refuses root). sound.sh PALIX32 DATADIR CASE
#   play     a turn, a mismatch after its look, a pair, a hint and a level cleared are each
#            handed to the server, in order, and come out of the sink; a press is handed
#            over within 30 ms (median); M silences and is remembered; the samples carry
#            the game's name and role for the desktop's mixer
#   mute     --mute starts silent; M brings the sound back
#   hung     a stopped server (SIGSTOP) and
#   missing  no server at all: the game plays on, cards turn at once, no box, at most one
#            line on stderr
set -u
palix=$1 data=$2 case=$3
here=$(dirname "$0")
user=palixsound

source "$here/display.sh"
skip() { echo "SKIP ($case): $*"; exit 77; }
for tool in pulseaudio parec pactl; do command -v $tool >/dev/null || skip "$tool missing"; done

# The server as $user: as root through setpriv.
source "$here/testuser.sh"
asuser "$user"
pulsedir=$work/pulse
mkdir -m 700 "$pulsedir"
[ ${#as[@]} -eq 0 ] || chown "$user:" "$pulsedir"
chmod 755 "$work"
export PULSE_SERVER=unix:$pulsedir/pulse.sock
[ "$case" = missing ] && export PULSE_SERVER=unix:$work/nothing-here.sock
export PULSE_CLIENTCONFIG=/dev/null  # nothing of the tester's own settings
# A desktop session's runtime folder, where libpulse keeps its own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export PALIX_SOUND_LOG=$work/sound.log
presses=$work/presses.log
: >"$presses"

server=""
stopserver() { [ -n "$server" ] && kill -CONT "$server" 2>/dev/null; [ -n "$server" ] && kill "$server" 2>/dev/null; [ -n "${recorder:-}" ] && kill "$recorder" 2>/dev/null; cleanup; }
trap stopserver EXIT
if [ "$case" != missing ]; then
    "${as[@]}" env -i PATH=/usr/bin:/bin HOME="$pulsedir" XDG_RUNTIME_DIR="$pulsedir" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
        --load='module-null-sink sink_name=palixtest' \
        --load="module-native-protocol-unix socket=$pulsedir/pulse.sock auth-anonymous=1" \
        >"$work/pulse.log" 2>&1 &
    server=$!
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(tail -n3 "$work/pulse.log")"
fi

startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/
args=()
[ "$case" = mute ] && args=(--mute)
startgame "$palix" "${args[@]}"
main=$(waitwindow Palix32) || fail "no main window"
sleep 4  # the intro splash; the game connects meanwhile

shot() { import -window "$main" -crop 650x520+0+0 +repage -depth 8 ppm:"$work/$1.ppm" || fail "no screenshot"; }
faces() { shot faces; "$here/board.py" faces "$work/faces.ppm"; }
centre() { echo $(((($1 - 1) % 5) * 130 + 65)) $(((($1 - 1) / 5) * 130 + 65)); }
timed() { "$here/timedpress.py" "$presses" "$@" || fail "xdotool failed"; }
nobox() {
    for title in 'Palix 3 for Windows' Confirm 'Chose difficulty'; do
        [ -z "$(xdotool search --onlyvisible --name "$title" 2>/dev/null)" ] || fail "a '$title' window shows"
    done
}
# The sounds in the log, by name, one line: "turn turn mismatch".
heard() { awk '{ printf "%s%s", (NR > 1 ? " " : ""), $1 }' "$work/sound.log" 2>/dev/null; }
# Every play in the log was handed over and acknowledged.
allanswered() { ! grep -q ' -$' "$work/sound.log" || fail "not handed over: $(grep ' -$' "$work/sound.log" | head -n3)"; }

if [ "$case" = play ]; then
    parec -d palixtest.monitor --raw --format=s16le --rate=8000 --channels=1 >"$work/recorded.raw" 2>/dev/null &
    recorder=$!
fi

# A game on Easy by the mouse; returns as the play begins, knowing the preview's pairs.
xdotool mousemove --sync 748 52 click 1
dialog=$(waitwindow 'Chose difficulty') || fail "no difficulty dialog"
press "$dialog" Return
ready=$(waitwindow 'Palix 3 for Windows') || fail "no Get ready box"
xdotool windowactivate --sync "$ready"
xdotool mousemove --sync 900 700
xdotool key Return
sleep 0.8
shot preview
pairs=$("$here/board.py" pairs "$work/preview.ppm") || fail "could not read the preview"
partner() { echo "$pairs" | tr ' ' '\n' | paste - - | awk -v c="$1" '$1 == c { print $2 } $2 == c { print $1 }'; }
sleep 1.5
[ -z "$(heard)" ] || fail "sounds before the first card: $(heard)"

case $case in
play)
    a=1 b=2
    [ "$(partner 1)" = 2 ] && b=3
    timed click $(centre $a)
    sleep 0.2
    timed click $(centre $b)
    sleep 0.7  # the look, then the cards go back
    timed click $(centre $a)
    sleep 0.2
    timed click $(centre "$(partner $a)")
    sleep 0.3
    timed key h
    sleep 0.3
    [ "$(heard)" = "turn turn mismatch turn turn pair hint" ] || fail "heard '$(heard)'"
    allanswered

    # The second card's turn reached the server during the look, before the mismatch.
    awk 'NR == 2 { turned = $3 } NR == 3 { asked = $2 } END { exit !(asked - turned > 0.3) }' "$work/sound.log" ||
        fail "the second card was not heard during the look: $(sed -n 2,3p "$work/sound.log")"

    # Muted: a card turns in silence, and the choice is in the settings file.
    xdotool key m
    sleep 0.2
    grep -qx 'mute=true' "$XDG_CONFIG_HOME/palix/palix.conf" || fail "mute not remembered"
    c=$(for n in $(seq 20); do [ $n != $a ] && [ $n != "$(partner $a)" ] && [ $n != "$b" ] && echo $n; done | head -n1)
    xdotool mousemove --sync $(centre $c) click 1
    sleep 0.2
    [ "$(faces | tr ' ' '\n' | grep -cx "$c")" = 1 ] || fail "card $c did not turn while muted"
    [ "$(heard)" = "turn turn mismatch turn turn pair hint" ] || fail "heard while muted: '$(heard)'"
    xdotool key m
    sleep 0.2
    grep -qx 'mute=false' "$XDG_CONFIG_HOME/palix/palix.conf" || fail "unmute not remembered"

    # The rest of the level by hints (C gives ten): the last one clears it.
    xdotool key c
    for _ in $(seq 8); do timed key h; sleep 0.15; done
    ready=$(waitwindow 'Palix 3 for Windows') || fail "no Get ready box after the level"
    sleep 0.3
    [ "$(heard)" = "turn turn mismatch turn turn pair hint$(printf ' hint%.0s' $(seq 8)) levelclear" ] ||
        fail "heard '$(heard)'"
    allanswered

    # Latency: each timed press against the play it asked for (the first at or after it).
    median=$(awk 'BEGIN { n = 0; m = 0 } NR == FNR { press[n++] = $1; next } { asked[m] = $2; answered[m] = $3; ++m }
        END {
            for (i = 0; i < n; ++i) for (j = 0; j < m; ++j) if (asked[j] >= press[i]) { d[k++] = (answered[j] - press[i]) * 1000; break }
            for (i = 0; i < k; ++i) for (j = i + 1; j < k; ++j) if (d[j] < d[i]) { t = d[i]; d[i] = d[j]; d[j] = t }
            printf "%.1f %.1f %d", d[int(k / 2)], d[k - 1], k
        }' "$presses" "$work/sound.log")
    set -- $median
    echo "press to server: median $1 ms, worst $2 ms over $3 presses"
    [ "$3" -ge 10 ] || fail "only $3 presses matched their sounds"
    awk -v m="$1" 'BEGIN { exit !(m <= 30) }' || fail "median $1 ms from press to server"

    # What the sink played: sound, not silence.
    kill "$recorder"
    loud=$(od -An -v -td2 -w2 "$work/recorded.raw" | awk '$1 > 2000 || $1 < -2000 { n++ } END { print n + 0 }')
    [ "$loud" -gt 400 ] || fail "the sink played nothing loud ($loud samples)"

    # The desktop's mixer sees the game's name, icon and role.
    info=$(pactl list samples)
    for prop in 'application.name = "Palix"' 'application.icon_name = "io.github.palix.Palix"' 'media.role = "game"'; do
        grep -qF "$prop" <<<"$info" || fail "samples without $prop"
    done
    press "$ready" Return
    ;;
mute)
    xdotool mousemove --sync $(centre 1) click 1
    sleep 0.3
    [ -z "$(heard)" ] || fail "heard with --mute: '$(heard)'"
    xdotool key m
    sleep 0.1
    xdotool mousemove --sync $(centre "$(partner 1)") click 1
    sleep 0.3
    [ "$(heard)" = "turn pair" ] || fail "after M heard '$(heard)'"
    allanswered
    ;;
hung|missing)
    [ "$case" = hung ] && kill -STOP "$server"
    # A pair, then a mismatch. Each card checked stays up (a pending first card, a pair), so
    # a screenshot slower than the look cannot miss it; a game held up by the sound would.
    a=1
    b=$(for n in $(seq 2 20); do [ $n != "$(partner $a)" ] && echo $n; done | head -n1)
    c=$(for n in $(seq 2 20); do [ $n != "$(partner $a)" ] && [ $n != $b ] && [ $n != "$(partner $b)" ] && echo $n; done | head -n1)
    up() { faces | tr ' ' '\n' | grep -qx "$1" || fail "card $1 not face up 150 ms after its click"; }
    for card in $a "$(partner $a)" $b; do
        xdotool mousemove --sync $(centre "$card") click 1
        sleep 0.15
        up "$card"
    done
    xdotool mousemove --sync $(centre $c) click 1
    sleep 0.8  # the look, then both go back
    [ "$(faces)" = "$(echo $a "$(partner $a)" | tr ' ' '\n' | sort -n | tr '\n' ' ' | sed 's/ $//')" ] ||
        fail "after the mismatch '$(faces)' face up, not the pair alone"
    timed key h
    sleep 0.3
    nobox
    [ "$(faces | wc -w)" = 4 ] || fail "not two pairs up: '$(faces)'"
    # Without a server each play is noted as not handed over; a stopped one never answers.
    if [ "$case" = missing ]; then
        [ "$(heard)" = "turn turn pair turn turn mismatch hint" ] || fail "asked for '$(heard)'"
        ! grep -qv ' -$' "$work/sound.log" || fail "handed over to no server: $(grep -v ' -$' "$work/sound.log")"
    fi
    ;;
esac
kill -0 "$pid" || fail "the game ended"
lines=$(grep -cv '^$' "$work/palix.log")
[ "$lines" -le 1 ] || fail "$lines lines on stderr: $(head -n5 "$work/palix.log")"
# Nor does a stopped or missing server hold up the end.
if [ "$case" = hung ] || [ "$case" = missing ]; then
    start=$(date +%s%N)
    kill -TERM "$pid"
    waitexit 5; rc=$?
    took=$((($(date +%s%N) - start) / 1000000))
    [ $rc -eq 0 ] || fail "exit status $rc after SIGTERM"
    [ $took -lt 1000 ] || fail "ended $took ms after SIGTERM"
    pid=
fi
echo "ok ($case)"
