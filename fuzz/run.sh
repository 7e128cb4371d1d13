#!/usr/bin/env bash
# fuzz/run.sh [seconds [target...]]  builds the libFuzzer targets with clang and runs each
#                                    for seconds (default 600); all targets when none named
# fuzz/run.sh seeds                  stores every target's small seeds in fuzz/corpus/
# fuzz/run.sh keep [target...]       adds the run's inputs that reach new coverage to
#                                    fuzz/corpus/ (cut to 8 KiB, so the replay stays fast)
# fuzz/run.sh minimise [target...]   replaces fuzz/corpus/<target> by the fewest inputs that
#                                    reach, beside the seeds, all that it, the run's inputs and
#                                    fuzz/reproducers/ reach (each cut to the target's keep_len)
# FUZZ_PARALLEL=2 runs two targets at once; FUZZ_RUNS=n stops a target after n inputs;
# FUZZ_JOBS=n builds with n jobs (default: half the cores). Each input gets at most
# FUZZ_TIMEOUT seconds (default 5); leaks are findings too, except Qt's own ones listed
# in fuzz/lsan.supp. New inputs go to build/fuzz/corpus/<target>,
# findings to build/fuzz/findings/; each target's line of the summary gives executions,
# executions per second, coverage (edges) at the end and seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/fuzz

# The largest real input of each target's format.
max_len() {
    case $1 in
    takLcd | takLcdMu | takMu | oTub) echo 66560 ;; # volume file plus trailer and note
    dispatch) echo 133120 ;;                        # two such files (merge)
    volume) echo 65520 ;;
    tor) echo 760 ;;
    firmware) echo 524288 ;; # HEX text of the largest image (174 KiB)
    sensorReply) echo 256 ;;
    passwordHash) echo 1024 ;;
    cipher) echo 4096 ;;
    *) echo 65536 ;;
    esac
}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALVERIN_FUZZ=ON -DTALVERIN_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "${FUZZ_JOBS:-$((($(nproc) + 1) / 2))}" >/dev/null

all_targets() {
    for source in fuzz/targets/*.cpp; do basename "$source" .cpp; done
}

mkdir -p "$build/logs"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0
if [ "${1:-}" = seeds ]; then
    for target in $(all_targets); do
        rm -rf "$build/seeds/$target"
        TALVERIN_FUZZ_SEEDS=$build/seeds/$target "$build/fuzz/fuzz_$target" -runs=0 \
            "$build/seeds/$target" >/dev/null 2>&1
        mkdir -p "fuzz/corpus/$target"
        find "$build/seeds/$target" -type f -size -8193c -exec cp {} "fuzz/corpus/$target/" \;
    done
    exit 0
fi

# The longest input a stored corpus keeps: 8 KiB, but where the readers' coverage lies in a whole
# data file of a logger volume (65,520 bytes), which a shorter input does not reach.
keep_len() {
    case $1 in
    takLcd | takLcdMu | takMu | oTub | dispatch) max_len "$1" ;;
    *) echo 8192 ;;
    esac
}

if [ "${1:-}" = minimise ]; then
    shift
    targets=("$@")
    [ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(all_targets)
    for target in "${targets[@]}"; do
        # The seeds go in first: what they reach is replayed from the code, not stored.
        fresh=$build/minimised/$target seeds=$build/minimised-seeds/$target
        rm -rf "$fresh" "$seeds"
        mkdir -p "$fresh" "fuzz/corpus/$target"
        TALVERIN_FUZZ_SEEDS=$seeds "$build/fuzz/fuzz_$target" -runs=0 "$seeds" >/dev/null 2>&1
        cp "$seeds"/* "$fresh/"
        folders=("fuzz/corpus/$target")
        for folder in "$build/corpus/$target" "fuzz/reproducers/$target"; do
            [ -d "$folder" ] && folders+=("$folder")
        done
        "$build/fuzz/fuzz_$target" -merge=1 -max_len="$(keep_len "$target")" -detect_leaks=0 \
            -timeout="${FUZZ_TIMEOUT:-5}" "$fresh" "${folders[@]}" >"$build/logs/$target.merge.log" 2>&1
        for seed in "$seeds"/*; do rm -f "$fresh/$(basename "$seed")"; done
        rm -f "fuzz/corpus/$target"/*
        cp "$fresh"/* "fuzz/corpus/$target/" 2>/dev/null || true
    done
    exit 0
fi

if [ "${1:-}" = keep ]; then
    shift
    targets=("$@")
    [ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(all_targets)
    for target in "${targets[@]}"; do
        mkdir -p "fuzz/corpus/$target"
        "$build/fuzz/fuzz_$target" -merge=1 -max_len=8192 -detect_leaks=0 \
            "fuzz/corpus/$target" "$build/corpus/$target" >/dev/null 2>&1
    done
    exit 0
fi

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(all_targets)

run_one() {
    local target=$1 seconds=$2
    local corpus=$build/corpus/$target seeds=$build/seeds/$target log=$build/logs/$target.log
    mkdir -p "$corpus" "$build/findings" "$build/logs"
    local options=(-max_total_time="$seconds" -max_len="$(max_len "$target")" -print_final_stats=1
        -artifact_prefix="$build/findings/$target-" -detect_leaks=1 -rss_limit_mb=4096
        -timeout="${FUZZ_TIMEOUT:-5}")
    [ -n "${FUZZ_RUNS:-}" ] && options+=(-runs="$FUZZ_RUNS")
    [ -f "fuzz/dict/$target.dict" ] && options+=(-dict="fuzz/dict/$target.dict")
    local folders=("$corpus" "$seeds")
    for stored in corpus reproducers; do
        [ -d "fuzz/$stored/$target" ] && folders+=("fuzz/$stored/$target")
    done
    local start=$SECONDS status=0
    TALVERIN_FUZZ_SEEDS=$seeds "$build/fuzz/fuzz_$target" "${options[@]}" "${folders[@]}" \
        >"$log" 2>&1 || status=$?
    local runs rate coverage
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    printf '%-14s executions %9s  exec/s %6s  cov %5s  seconds %4s  %s\n' "$target" \
        "${runs:-?}" "${rate:-?}" "${coverage:-?}" $((SECONDS - start)) \
        "$([ $status -eq 0 ] && echo ok || echo "FINDING (see $log)")"
}
export -f run_one max_len
export build
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_PARALLEL:-1}" -I{} bash -c "run_one {} $seconds"
