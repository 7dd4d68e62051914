# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that listen to the game the way a blind player does: Xvfb with
# openbox (display.sh), a session bus, the accessibility bus, speech-dispatcher speaking
# into a log through speak.sh, and Orca 43 with its default settings; then the game with
# Qt's accessibility on. The caller sets $case (for messages).
#
# $speech is the log of every utterance (see speak.sh). say_wait waits in it; keys presses
# keys. PALIX_ORCA_LOGS names a folder where a failed run leaves the speech log, Orca's
# debug log and the game's output.

orcadir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$orcadir/../e2e/display.sh"

skip() { echo "SKIP (${case:-}): $*"; exit 77; }
for tool in orca speech-dispatcher espeak-ng dbus-daemon dbus-send; do
    command -v "$tool" >/dev/null || skip "no $tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no /usr/libexec/at-spi-bus-launcher (at-spi2-core)"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || skip "no sd_generic (speech-dispatcher)"

speech=$work/speech.log
heard=0  # lines of $speech that say_wait has gone past

# Orca, its buses, speech-dispatcher and the game run as a user of their own: `orca
# --replace` ends every Orca of its user (SIGKILL), and without it a second Orca of a user
# will not start, so an Orca of the tester's own would either kill the screen reader they
# are listening to or refuse to run. This one has its own session bus, accessibility bus
# and speech-dispatcher socket, and is started without --replace.
user=palixorca
source "$orcadir/../e2e/testuser.sh"
asuser "$user" --init-groups
# Not root: a user of its own cannot be had, and Orca would be the tester's own.
if [ ${#as[@]} -eq 0 ] && pgrep -u "$(id -u)" -x orca >/dev/null; then
    skip "an Orca of this user is running: it is not ours to replace"
fi
home=$work/home runtime=$work/runtime
mkdir -p "$home/data" "$home/cache"
mkdir -m 700 "$runtime"
chmod 755 "$work"
[ ${#as[@]} -eq 0 ] || chown "$user:" "$work" "$home" "$home/data" "$home/cache" "$runtime"

# u COMMAND...: COMMAND as that user, in a clean environment with the test's display,
# buses and speech-dispatcher. In a subshell, `userenv; exec "${uenv[@]}" COMMAND` makes $!
# the command itself.
userenv() {
    uenv=("${as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$runtime"
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
        DISPLAY="${DISPLAY:-}" DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-}"
        SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
        PALIX_ORCA_SPEAK="$orcadir/speak.sh" PALIX_ORCA_SPEECH="$speech")
}
u() { userenv; "${uenv[@]}" "$@"; }

orcacleanup() {
    # No graceful ends: Orca may wait for ever on a speech-dispatcher that waits on its
    # module. Each is reaped here, so that no end is reported as a killed job.
    local id
    for id in "${pid:-}" "${orca:-}" "${speechd:-}"; do
        [ -n "$id" ] || continue
        kill -9 $(ps -o pid= --ppid "$id") "$id" 2>/dev/null
        wait "$id" 2>/dev/null
    done
    pid=
    [ -n "${atspi:-}" ] && kill "$atspi" 2>/dev/null
    [ -n "${buspid:-}" ] && kill "$buspid" 2>/dev/null
    cleanup
}
trap orcacleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

fail() {
    echo "FAIL (${case:-}): $*"
    echo "-- the last things said, in seconds from the first:"
    [ -f "$speech" ] && awk '$2 == "say" { if (t0 == "") t0 = $1; t = $0; sub(/^[^ ]+ say /, "", t)
        printf "%8.3f  %s\n", $1 - t0, t }' "$speech" | tail -n 25
    if [ -n "${PALIX_ORCA_LOGS:-}" ] && mkdir -p "$PALIX_ORCA_LOGS"; then
        for f in speech.log orca.debug palix.log speechd/speech-dispatcher.log; do
            [ -f "$work/$f" ] && cp "$work/$f" "$PALIX_ORCA_LOGS/${case:-orca}-$(basename "$f")"
        done
    fi
    exit 1
}

# startorca: the display, the buses, speech-dispatcher and Orca; returns once Orca has said
# it is on. Skips the test where one of them cannot run here.
startorca() {
    startdisplay 1024x768
    u dbus-daemon --session --fork --address="unix:path=$runtime/bus" --print-address=3 --print-pid=4 \
        3>"$work/bus" 4>"$work/buspid" || skip "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    buspid=$(head -n1 "$work/buspid")
    (userenv; exec "${uenv[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1) &
    atspi=$!
    for _ in $(seq 50); do
        u dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    u dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 || skip "the accessibility bus did not start"

    # speech-dispatcher with one output module, the logger, and no sound card: ALSA's null
    # device satisfies its audio set-up, which the logger never uses.
    mkdir -p "$work/speechd/modules"
    cp "$orcadir/speechd-logger.conf" "$work/speechd/modules/logger.conf"
    cat >"$work/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speechd"
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
DefaultLanguage "en"
EOF
    : >"$speech"
    [ ${#as[@]} -eq 0 ] || chown -R "$user:" "$speech" "$work/speechd"
    (userenv; exec "${uenv[@]}" speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
        --communication-method unix_socket --socket-path "$work/speechd.sock" >"$work/speechd.out" 2>&1) &
    speechd=$!
    for _ in $(seq 50); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done
    [ -S "$work/speechd.sock" ] || { cat "$work/speechd.out"; skip "speech-dispatcher did not start"; }

    mkdir -p "$work/orca"
    [ ${#as[@]} -eq 0 ] || chown "$user:" "$work/orca"
    (userenv; exec "${uenv[@]}" orca --user-prefs "$work/orca" --debug-file "$work/orca.debug" >"$work/orca.out" 2>&1) &
    orca=$!
    say_wait 'screen reader on' 30 || { tail -n5 "$work/orca.out"; skip "Orca said nothing"; }
}

# startgame PALIX32 DATADIR [ARGS...]: a copy of the program, with Qt's accessibility on,
# in the game folder $work with copies of the pictures, as $pid.
startgame() {
    local palix=$1 data=$2
    shift 2
    cp "$data"/*.jpg "$data"/*.bmp "$work"/
    cp "$palix" "$work/palix32.bin"
    [ ${#as[@]} -eq 0 ] || chown "$user:" "$work"/*.jpg "$work"/*.bmp
    (cd "$work" && userenv && exec "${uenv[@]}" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$work/palix32.bin" "$@" >"$work/palix.log" 2>&1) &
    pid=$!
}

# say_wait PATTERN [SECONDS]: waits for an utterance that started after the last one
# say_wait found and matches the extended regular expression PATTERN (any case), then for
# its speaking time to end (or for it to be cut); 10 seconds unless told. Returns 1 when
# none came, and leaves its text in $said.
say_wait() {
    local pattern=$1 deadline found start dur
    deadline=$(($(date +%s) + ${2:-10}))
    while :; do
        found=$(awk -v from="$heard" -v p="$(printf '%s' "$pattern" | tr '[:upper:]' '[:lower:]')" '
            NR > from && $2 == "say" {
                t = $0; sub(/^[^ ]+ say /, "", t)
                if (tolower(t) ~ p) { print NR, $1, t; exit }
            }' "$speech")
        [ -n "$found" ] && break
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
    read -r heard start said <<<"$found"
    # Spoken out: its end line, a later utterance (one speaks at a time), or its time gone by.
    while :; do
        dur=$(awk -v s="$start" '$1 == s && $2 == "dur" { print $3 }' "$speech")
        awk -v s="$start" -v d="${dur:-}" -v now="$(date +%s.%N)" '
            ($1 == s && $2 == "end") || ($2 == "say" && $1 > s) { done = 1 }
            END { exit !(done || (d != "" && now >= s + d)) }' "$speech" && return 0
        sleep 0.05
    done
}

# keys KEY...: each key (an X keysym name: Return, F2, Up, space) pressed and released in
# turn, on whichever window has the keyboard, as a person at the keyboard would.
keys() { xdotool key --delay 40 "$@" || fail "xdotool failed"; }
