#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The synthesizer of speechd-logger.conf: speak.sh LOG RATE TEXT. Writes each utterance to
# LOG as it starts, then as long as espeak-ng would take to say it at RATE words a minute,
# then its end; speech-dispatcher kills it when Orca cuts the speech, and a cut utterance
# has no end line. Lines, each led by the utterance's start (seconds since 1970):
#   START say TEXT
#   START dur SECONDS
#   START end TIME
log=$1 rate=$2 text=$3
start=$(date +%s.%N)
# One line each: a box's text comes with its line breaks.
printf '%s say %s\n' "$start" "$(printf '%s' "$text" | tr '\n\t' '  ')" >>"$log"
# espeak-ng writes 16-bit mono WAV at 22050 Hz, after a 44-byte header.
bytes=$(printf '%s' "$text" | espeak-ng -s "$rate" --stdout 2>/dev/null | wc -c)
dur=$(awk -v b="$bytes" 'BEGIN { d = (b - 44) / 44100; printf "%.3f", d < 0 ? 0 : d }')
printf '%s dur %s\n' "$start" "$dur" >>"$log"
left=$(awk -v s="$start" -v d="$dur" -v n="$(date +%s.%N)" 'BEGIN { l = s + d - n; printf "%.3f", l < 0 ? 0 : l }')
sleep "$left"
printf '%s end %s\n' "$start" "$(date +%s.%N)" >>"$log"
