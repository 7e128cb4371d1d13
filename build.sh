#!/usr/bin/env bash
# ./build.sh run   installs what is missing, builds and starts Talverin Manager
# ./build.sh test  installs what is missing, builds with sanitizers and runs every test
# ./build.sh bench installs what is missing, builds and runs the benchmarks
# JOBS=n limits the parallel compile and test jobs (default: every core to compile, and one test
# more than the cores, since tests spend time waiting on timers, servers and started programs).
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build qtbase5-dev qtmultimedia5-dev qtwebengine5-dev
    qttools5-dev qttools5-dev-tools qttranslations5-l10n libqcustomplot-dev libhpdf-dev zlib1g-dev
    libbenchmark-dev clang clang-format xvfb xauth poppler-utils poppler-data qpdf python3
    fonts-dejavu-core fonts-crosextra-carlito fonts-liberation2 fonts-wqy-microhei)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}"
}

jobs=${JOBS:-$(nproc)}
test_jobs=${JOBS:-$(($(nproc) + 1))}

build() { # folder, cmake options...
    local folder=$1
    shift
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$folder" -G Ninja "${launcher[@]}" "$@"
    cmake --build "$folder" --parallel "$jobs"
}

# Every C++ source as clang-format leaves it (the tracked ones in a git checkout).
check_format() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z '*.cpp' '*.h'
    else
        find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
    fi | xargs -0 clang-format --dry-run --Werror
}

case "${1:-}" in
run)
    install_missing
    build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERIN_TESTS=OFF
    shift
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: starting under Xvfb."
        exec xvfb-run -a -s "-screen 0 1600x1000x24" build/release/talverin-manager "$@"
    fi
    exec build/release/talverin-manager "$@"
    ;;
test)
    install_missing
    check_format
    build build/test -DCMAKE_BUILD_TYPE=Debug -DTALVERIN_SANITIZE=ON -DTALVERIN_WERROR=ON
    cd build/test
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$test_jobs"
    ;;
bench)
    install_missing
    build build/bench -DCMAKE_BUILD_TYPE=Release -DTALVERIN_TESTS=OFF -DTALVERIN_BENCH=ON
    for benchmark in build/bench/bench/bench_*; do
        [ -f "$benchmark" ] && [ -x "$benchmark" ] || continue
        QT_QPA_PLATFORM=offscreen "$benchmark"
    done
    ;;
*)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
