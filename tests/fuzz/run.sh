#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both libFuzzer targets with clang and runs each for SECONDS (45 unless told):
# the scores reader in build-fuzz-scores, the picture loaders in build-fuzz-pictures, their
# corpora growing in corpus-scores/ and corpus-pictures/ from one run to the next. Fails on
# the first crash, leak, hang or undefined behaviour, with the fuzzer's report; the input
# that did it is left as crash-*, leak-*, timeout-* or oom-* in this folder.
# Needs Debian's clang and libclang-rt-14-dev.  tests/fuzz/run.sh [SECONDS]
set -euo pipefail
seconds=${1:-45}
cd "$(dirname "$0")/../.."
command -v clang++ >/dev/null || { echo "tests/fuzz/run.sh: no clang++ (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }

build() {  # build SOURCE DIR: configure once, with clang, then build
    if [ ! -f "$2/CMakeCache.txt" ]; then
        CXX=clang++ cmake -S "$1" -B "$2" >/dev/null
    fi
    cmake --build "$2" -j"$(nproc)"
}

fuzz() {  # fuzz NAME TARGET OPTIONS... CORPUS SEEDS...: run, quiet unless it fails
    local name=$1 target=$2 log=$2.log
    shift 2
    echo "== Fuzzing the $name for $seconds s"
    if ! "$target" -max_total_time="$seconds" -print_final_stats=1 "$@" >"$log" 2>&1; then
        cat "$log"
        echo "FAIL: the $name fuzzer found a fault (log $log)" >&2
        return 1
    fi
    grep -E '^Done|stat::number_of_executed_units|stat::peak_rss_mb' "$log"
}

build scores/fuzz build-fuzz-scores
build platform/fuzz build-fuzz-pictures
mkdir -p corpus-scores corpus-pictures
fuzz "scores reader" build-fuzz-scores/scoresfuzz -max_len=4096 corpus-scores/
fuzz "picture loaders" build-fuzz-pictures/picturesfuzz -max_len=20000 -timeout=10 corpus-pictures/ data/
