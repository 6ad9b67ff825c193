#!/usr/bin/env bash
# Start-up benchmark: how long the program takes to its first frame, and how much memory it
# holds then, next to the floor of this stack, an empty Material ApplicationWindow on the
# same Qt. It only reports; nothing here passes or fails on the numbers.
#
# Usage: scripts/benchmark.sh [runs]    (default 10 runs of each program)
#
# Both programs run as real windows on an Xvfb display that this script starts (xcb,
# OpenGL through Mesa). The first frame is read from Qt's own scene graph log, with the
# basic render loop for both: it logs one "frame rendered" line per frame actually drawn
# and swapped, whereas the threaded loop also logs frames it skipped while the window was
# not ready.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [runs]" >&2; exit 2; }

scripts/install-deps.sh

# --- the program, built from the current tree ------------------------------------------
if [[ ! -f build/CMakeCache.txt ]]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --parallel "$(nproc)" --target appMardovex >/dev/null
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' build/CMakeCache.txt)
program=$PWD/build/appMardovex

# --- the floor: the least a window of this stack does --------------------------------
floor_dir=build/benchmark-floor
mkdir -p "$floor_dir/src"

# Writes stdin to a file only when it differs, so that an unchanged floor is not rebuilt.
write_if_changed() {
    local target=$1 new
    new=$(mktemp)
    cat >"$new"
    if cmp -s "$new" "$target"; then rm -f "$new"; else mv "$new" "$target"; fi
}

write_if_changed "$floor_dir/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(BenchmarkFloor LANGUAGES CXX)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick QuickControls2)
qt_standard_project_setup()

# Compiled into the executable like the program's own document, so both load QML alike.
qt_add_executable(benchmarkFloor main.cpp)
qt_add_qml_module(benchmarkFloor
    URI Floor
    VERSION 1.0
    RESOURCE_PREFIX /
    QML_FILES main.qml
)
target_link_libraries(benchmarkFloor PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2)
CMAKE

write_if_changed "$floor_dir/src/main.cpp" <<'CPP'
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Floor/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    return QGuiApplication::exec();
}
CPP

write_if_changed "$floor_dir/src/main.qml" <<'QML'
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    visible: true
    width: 750
    height: 600
    Material.theme: Material.Dark
}
QML

cmake -S "$floor_dir/src" -B "$floor_dir/build" -DCMAKE_BUILD_TYPE="${build_type:-RelWithDebInfo}" >/dev/null
cmake --build "$floor_dir/build" --parallel "$(nproc)" >/dev/null
floor=$PWD/$floor_dir/build/benchmarkFloor

# --- X server ------------------------------------------------------------------------
tmp=$(mktemp -d)
child_pid=
# shellcheck source=xvfb.sh
source scripts/xvfb.sh

cleanup() {
    if [[ -n $child_pid ]] && kill -0 "$child_pid" 2>/dev/null; then
        kill -KILL "$child_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$tmp" || { echo "benchmark: Xvfb did not start" >&2; exit 1; }
unset QT_LOGGING_RULES QT_MESSAGE_PATTERN

# --- one start --------------------------------------------------------------------------
# Microseconds since the epoch, from bash's own clock: no process is forked to read it,
# which would add its own start-up to the time measured.
now_us() {
    local t=${EPOCHREALTIME//[.,]/}
    printf -v "$1" '%d' "$((10#$t))"
}

# Starts a program, waits for the log line of its first frame, and prints
# "<milliseconds from start to that line> <VmRSS in KiB at that moment>"; then ends it.
measure() {
    local executable=$1 fifo=$tmp/log.$RANDOM line started arrived rss='' status
    mkfifo "$fifo"
    : >"$tmp/last.log"
    # Opened for reading and writing, so that neither end blocks while the other opens.
    exec 4<>"$fifo"
    now_us started
    QSG_RENDER_LOOP=basic QT_FORCE_STDERR_LOGGING=1 \
        QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" \
        "$executable" >/dev/null 2>&4 4>&- &
    child_pid=$!

    arrived=
    local deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        if IFS= read -r -t 1 line <&4; then
            echo "$line" >>"$tmp/last.log"
            if [[ $line == *"frame rendered"* ]]; then
                now_us arrived
                # In one read: the kernel writes this file anew at every seek, and a line
                # before VmRSS can change its length in between (the process state).
                IFS= read -r -d '' status <"/proc/$child_pid/status" || true
                [[ $status =~ VmRSS:[[:space:]]+([0-9]+) ]] && rss=${BASH_REMATCH[1]}
                break
            fi
        elif ! kill -0 "$child_pid" 2>/dev/null; then
            break
        fi
    done

    kill -TERM "$child_pid" 2>/dev/null || true
    wait "$child_pid" 2>/dev/null || true
    child_pid=
    exec 4<&-
    rm -f "$fifo"

    if [[ -z $arrived ]]; then
        echo "benchmark: $executable showed no first frame within 20 s; its log:" >&2
        sed 's/^/    /' "$tmp/last.log" >&2
        return 1
    fi
    if [[ -z $rss ]]; then
        echo "benchmark: could not read the memory of $executable at its first frame" >&2
        return 1
    fi
    echo "$(((arrived - started) / 1000)).$(((arrived - started) % 1000 / 100)) $rss"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# --- runs ---------------------------------------------------------------------------
# One start of each first, not counted: it fills the disk cache and fontconfig's cache.
measure "$program" >/dev/null
measure "$floor" >/dev/null

# Alternating, so that whatever else the machine does weighs on both alike.
echo "benchmark: $runs starts of each program..." >&2
: >"$tmp/program"
: >"$tmp/floor"
for ((run = 1; run <= runs; run++)); do
    measure "$program" >>"$tmp/program"
    measure "$floor" >>"$tmp/floor"
done

program_ms=$(cut -d' ' -f1 "$tmp/program" | median)
floor_ms=$(cut -d' ' -f1 "$tmp/floor" | median)
program_kib=$(cut -d' ' -f2 "$tmp/program" | median)
floor_kib=$(cut -d' ' -f2 "$tmp/floor" | median)
range() { cut -d' ' -f"$2" "$1" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }

echo "Start to first frame, on Xvfb $DISPLAY (1280x1024x24, xcb, Mesa OpenGL, basic render loop),"
echo "$runs starts each, alternating; medians, with the range of the runs:"
awk -v pm="$program_ms" -v fm="$floor_ms" -v pk="$program_kib" -v fk="$floor_kib" \
    -v pr="$(range "$tmp/program" 1)" -v fr="$(range "$tmp/floor" 1)" \
    -v pkr="$(range "$tmp/program" 2)" -v fkr="$(range "$tmp/floor" 2)" 'BEGIN {
    split(pkr, a, "-"); split(fkr, b, "-")
    printf "  %-32s %12s %16s %12s %16s\n", "", "first frame", "range ms", "RSS", "range MiB"
    printf "  %-32s %9.1f ms %16s %8.1f MiB %16s\n", "appMardovex", pm, pr, pk / 1024, sprintf("%.1f-%.1f", a[1] / 1024, a[2] / 1024)
    printf "  %-32s %9.1f ms %16s %8.1f MiB %16s\n", "floor (empty Material window)", fm, fr, fk / 1024, sprintf("%.1f-%.1f", b[1] / 1024, b[2] / 1024)
    printf "  %-32s %9.2f x  %16s %8.2f x\n", "appMardovex / floor", pm / fm, "", pk / fk
}'
