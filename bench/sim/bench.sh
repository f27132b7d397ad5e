#!/usr/bin/env bash
# Speed and memory of tarvel-sim in a release build, transcript off. Every figure is the
# median of RUNS runs, and the runs of one comparison are interleaved so that they share the
# machine's state: one core for NORMAL and EASY, the scaling over 1, 2, 4 and 8 threads, and
# the peak resident memory after 10,000 and after 1,000,000 games. One core is measured for the
# plain release build and for the optimised one; the rest for the optimised one.
#
#   bench/sim/bench.sh                 everything (the 1,000,000-game runs take a few minutes)
#   RUNS=3 BIG=200000 bench/sim/bench.sh   quicker
#   JOBS=4 bench/sim/bench.sh          builds with fewer jobs on a shared machine
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD:-$ROOT/build/sim-release}
RUNS=${RUNS:-5}
GAMES=${GAMES:-20000}       # per run on one core; K threads play K times as many
SEED=${SEED:-1}
SPEED=${SPEED:-4}
SMALL=${SMALL:-10000}       # games for the first memory figure
BIG=${BIG:-1000000}         # games for the second
BIG_RUNS=${BIG_RUNS:-1}
CORE=${CORE:-2}             # the core the one-core runs are pinned to
THREADS=(1 2 4 8)
JOBS=${JOBS:-8}             # parallel jobs of the builds

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BUILD_APP=OFF >/dev/null
ninja -C "$BUILD" -j "$JOBS" tarvel-sim >/dev/null
PLAIN=$BUILD/bench/sim/tarvel-sim

# The release build as one ships it: link-time optimisation and the profile of a training run,
# played on other seeds than the measured ones, in both difficulties.
OPT_BUILD=${OPT_BUILD:-$ROOT/build/sim-pgo}
optimised() {
    cmake -S "$ROOT" -B "$OPT_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BUILD_APP=OFF \
        -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DTARVEL_PGO="$1" >/dev/null
    ninja -C "$OPT_BUILD" -j "$JOBS" tarvel-sim >/dev/null
}
rm -rf "$OPT_BUILD/pgo-profile"
optimised GENERATE
"$OPT_BUILD/bench/sim/tarvel-sim" --games 3000 --seed 1000 --speed "$SPEED" --difficulty NORMAL >/dev/null
"$OPT_BUILD/bench/sim/tarvel-sim" --games 1000 --seed 2000 --speed "$SPEED" --difficulty EASY >/dev/null
optimised USE
SIM=$OPT_BUILD/bench/sim/tarvel-sim

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Games per second of one run.
rate() { "$SIM" --seed "$SEED" --speed "$SPEED" "$@" | tail -n 1 | jq -r .gamesPerSecond; }

# Peak resident memory of one run, in KiB.
maxrss() {
    local out
    out=$(mktemp)
    /usr/bin/time -f %M -o "$out" "$SIM" --seed "$SEED" --speed "$SPEED" "$@" >/dev/null
    cat "$out"
    rm -f "$out"
}

declare -A samples
for ((run = 1; run <= RUNS; run++)); do
    samples[plain_NORMAL]+="$(taskset -c "$CORE" "$PLAIN" --seed "$SEED" --speed "$SPEED" \
        --games "$GAMES" --difficulty NORMAL --threads 1 | tail -n 1 | jq -r .gamesPerSecond) "
    for difficulty in NORMAL EASY; do
        samples[one_$difficulty]+="$(taskset -c "$CORE" "$SIM" --seed "$SEED" --speed "$SPEED" \
            --games "$GAMES" --difficulty "$difficulty" --threads 1 | tail -n 1 | jq -r .gamesPerSecond) "
    done
    for k in "${THREADS[@]}"; do
        samples[threads_$k]+="$(rate --games $((GAMES * k)) --difficulty NORMAL --threads "$k") "
    done
    samples[rss_small]+="$(maxrss --games "$SMALL" --difficulty NORMAL --threads 1) "
done
for ((run = 1; run <= BIG_RUNS; run++)); do
    samples[rss_big]+="$(maxrss --games "$BIG" --difficulty NORMAL --threads 1) "
done

med() { tr ' ' '\n' <<<"${samples[$1]}" | sed '/^$/d' | median; }

echo "tarvel-sim, release, speed $SPEED, seed $SEED, median of $RUNS runs ($(nproc) cores)"
printf 'one core NORMAL, plain release: %s games/s   [%s]\n' "$(med plain_NORMAL)" "${samples[plain_NORMAL]% }"
echo "the optimised release (link-time optimisation and profile) from here on:"
printf 'one core NORMAL: %s games/s   [%s]\n' "$(med one_NORMAL)" "${samples[one_NORMAL]% }"
printf 'one core EASY:   %s games/s   [%s]\n' "$(med one_EASY)" "${samples[one_EASY]% }"
base=$(med threads_1)
for k in "${THREADS[@]}"; do
    m=$(med "threads_$k")
    printf 'threads %d: %s games/s, %sx of one thread   [%s]\n' "$k" "$m" \
        "$(awk -v a="$m" -v b="$base" 'BEGIN { printf "%.2f", a / b }')" "${samples[threads_$k]% }"
done
small=$(med rss_small)
big=$(med rss_big)
printf 'max RSS after %d games: %s KiB; after %d games: %s KiB (%s%%)\n' "$SMALL" "$small" "$BIG" "$big" \
    "$(awk -v a="$big" -v b="$small" 'BEGIN { printf "%+.1f", (a - b) * 100 / b }')"
