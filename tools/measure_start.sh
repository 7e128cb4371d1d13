#!/usr/bin/env bash
# Prints the time from process start until the main window is mapped under Xvfb,
# with a fresh settings store (first run). Build first: ./build.sh run (or pass a program).
# usage: tools/measure_start.sh [program] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/talverin-manager}")
runs=${2:-5}
exec xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    program=$1 runs=$2
    title="Talverin Manager 1.20.10"
    for run in $(seq "$runs"); do
        home=$(mktemp -d)
        start=$(date +%s%N)
        HOME=$home XDG_CONFIG_HOME=$home/config "$program" &
        pid=$!
        until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do sleep 0.005; done
        end=$(date +%s%N)
        echo "run $run: window shown $(((end - start) / 1000000)) ms after process start"
        kill "$pid"
        wait "$pid" || true
        rm -rf "$home"
    done' measure "$program" "$runs"
