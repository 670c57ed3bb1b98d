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

work=$(mktemp -d /tmp/map-ab.XXXXXX)
pids=()
mounted=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  sleep 0.3
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# One home per display, each on a tmpfs of its own where allowed (as in map_cost.sh).
for side in 0 1; do
  mkdir -p "$work/home$side"
  if mount -t tmpfs -o size=4g tmpfs "$work/home$side" 2>/dev/null; then mounted+=("$work/home$side"); fi
  "$homegen" "$work/home$side" "$files" >/dev/null
done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Runs `first` on the first display and `second` on the other, together;
# prints their processor use over `seconds` as two percentages.
run_pair() {
  local first=$1 second=$2 side app
  local running=() others=()
  for side in 0 1; do
    Xvfb ":${displays[$side]}" -screen 0 1800x1200x24 -nolisten tcp >/dev/null 2>&1 &
    others+=($!)
  done
  sleep 1
  for side in 0 1; do
    DISPLAY=":${displays[$side]}" openbox >/dev/null 2>&1 &
    others+=($!)
    DISPLAY=":${displays[$side]}" trayer --edge top --align right --widthtype pixel --width 80 --height 24 \
      >/dev/null 2>&1 &
    others+=($!)
  done
  pids+=("${others[@]}")
  sleep 1
  for side in 0 1; do
    local home=$work/home$side
    app=$first
    [ "$side" = 1 ] && app=$second
    rm -rf "$home/.config" "$home/.local/share/Sorbeta" "$home/.cache/Sorbeta"
    mkdir -p "$home/.config" "$home/.local/share" "$home/.cache"
    env -i DISPLAY=":${displays[$side]}" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" PATH=/usr/bin:/bin LANG=C.UTF-8 \
      QT_QPA_PLATFORM=xcb "$app" >"$work/log$side" 2>&1 &
    running+=($!)
  done
  pids+=("${running[@]}")
  # Both scans are over when both snapshots have been recorded.
  for side in 0 1; do
    for _ in $(seq 600); do
      [ -s "$work/home$side/.local/share/Sorbeta/history.json" ] && break
      sleep 0.1
    done
  done
  sleep 4 # the maps' entrance settles
  for side in 0 1; do DISPLAY=":${displays[$side]}" xdotool mousemove 1790 1190; done
  sleep 2
  local before0 before1 after0 after1
  before0=$(cpu_ticks "${running[0]}")
  before1=$(cpu_ticks "${running[1]}")
  sleep "$seconds"
  after0=$(cpu_ticks "${running[0]}")
  after1=$(cpu_ticks "${running[1]}")
  kill "${running[@]}" "${others[@]}" 2>/dev/null || true
  wait "${running[@]}" "${others[@]}" 2>/dev/null || true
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
