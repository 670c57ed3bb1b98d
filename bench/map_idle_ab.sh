#!/usr/bin/env bash
# Compares the idle cost of two builds of the app (window shown, pointer off
# the window) side by side. Measured one after the other on a shared machine,
# the same build moves by half a point from run to run; run at the same time,
# both builds see the same machine and, started together, wobble in step.
# Each pair runs twice with the builds swapped between the two displays, so
# that what one display costs more than the other cancels out.
#   bench/map_idle_ab.sh APP_A APP_B [pairs] [seconds]   (defaults: 3 pairs, 30 s)
# Environment: MAP_AB_DISPLAYS="84 85" (two free X displays),
#              MAP_AB_FILES=300000 (files in each generated home).
# The last line is the mean difference A - B in percent of one core.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
[ $# -ge 2 ] || { echo "usage: $0 APP_A APP_B [pairs] [seconds]" >&2; exit 2; }
apps=("$1" "$2")
pairs=${3:-3}
seconds=${4:-30}
read -r -a displays <<<"${MAP_AB_DISPLAYS:-84 85}"
files=${MAP_AB_FILES:-300000}
homegen=$root/build/bench/bench/bench_map_home
for app in "${apps[@]}"; do [ -x "$app" ] || { echo "map_idle_ab: $app is not a program" >&2; exit 1; }; done
[ -x "$homegen" ] || { echo "map_idle_ab: build the benchmarks first (scripts/dev.sh bench)" >&2; exit 1; }

source bench/map_session.sh
start_session map-ab

# One home per display.
for side in 0 1; do make_home "$homegen" "$work/home$side" "$files"; done

# Runs `first` on the first display and `second` on the other, together;
# prints their processor use over `seconds` as two percentages.
run_pair() {
  local first=$1 second=$2 side
  local running=()
  for side in 0 1; do start_display "${displays[$side]}" 1800x1200; done
  launch_app "$first" "${displays[0]}" "$work/home0" "$work/log0"
  running+=("$launched")
  launch_app "$second" "${displays[1]}" "$work/home1" "$work/log1"
  running+=("$launched")
  for side in 0 1; do wait_for_scan "$work/home$side"; done
  sleep 4 # the maps' entrance settles
  for side in 0 1; do DISPLAY=":${displays[$side]}" xdotool mousemove 1790 1190; done
  sleep 2
  local before0 before1 after0 after1
  before0=$(cpu_ticks "${running[0]}")
  before1=$(cpu_ticks "${running[1]}")
  sleep "$seconds"
  after0=$(cpu_ticks "${running[0]}")
  after1=$(cpu_ticks "${running[1]}")
  kill "${pids[@]}" 2>/dev/null || true
  wait "${pids[@]}" 2>/dev/null || true
  pids=()
  sleep 1
  awk -v a=$((after0 - before0)) -v b=$((after1 - before1)) -v t="$ticks" -v s="$seconds" \
    'BEGIN {printf "%.2f %.2f\n", 100 * a / t / s, 100 * b / t / s}'
}

: >"$work/results"
for i in $(seq "$pairs"); do
  read -r a b < <(run_pair "${apps[0]}" "${apps[1]}")
  printf 'pair %d, A on display %s: A %.2f %%, B %.2f %%\n' "$i" "${displays[0]}" "$a" "$b"
  echo "$a $b" >>"$work/results"
  read -r b a < <(run_pair "${apps[1]}" "${apps[0]}")
  printf 'pair %d, A on display %s: A %.2f %%, B %.2f %%\n' "$i" "${displays[1]}" "$a" "$b"
  echo "$a $b" >>"$work/results"
done

printf '\n%s\n' "window shown, pointer off the window, ${pairs} pairs of ${seconds} s, builds swapped within each pair:"
awk '{a += $1; b += $2; d[NR] = $1 - $2} END {
  mean = (a - b) / NR
  for (i = 1; i <= NR; i++) spread += (d[i] - mean) ^ 2
  printf "A %.2f %%, B %.2f %%, A - B %+.2f points (runs spread %.2f)\n", a / NR, b / NR, mean, sqrt(spread / NR)
}' "$work/results"
