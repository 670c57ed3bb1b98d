# shellcheck shell=bash
# What the map benchmarks share: a generated home, a virtual display with a
# window manager and a tray, and the app started on them as on a first
# launch. Sourced by map_cost.sh and map_idle_ab.sh.

# A scratch folder in `work`, removed on exit with every process started
# (kept in `pids`) and every home mounted (kept in `mounted`).
start_session() {
  work=$(mktemp -d "/tmp/$1.XXXXXX")
  pids=()
  mounted=()
  trap end_session EXIT
}
end_session() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  sleep 0.3
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done
  rm -rf "$work"
}

# shellcheck disable=SC2034  # read by the scripts that source this
ticks=$(getconf CLK_TCK)
# Processor time of a process so far, user and system, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Makes a home of `files` files at `home`, on a tmpfs of its own where
# allowed, so its categories show against the size of their disk instead
# of vanishing beside a large one.
make_home() {
  local homegen=$1 home=$2 files=$3
  mkdir -p "$home"
  if mount -t tmpfs -o size=4g tmpfs "$home" 2>/dev/null; then mounted+=("$home"); fi
  "$homegen" "$home" "$files" >/dev/null
}

# Starts Xvfb at `screen` (WIDTHxHEIGHT) on display `display`, then openbox
# and a tray on it.
start_display() {
  local display=$1 screen=$2
  Xvfb ":$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  DISPLAY=":$display" openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
  DISPLAY=":$display" trayer --edge top --align right --widthtype pixel --width 80 --height 24 >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
}

# Starts `app` on `display` with `home` as on a first launch (no settings,
# no history), its output in `log`; any further NAME=value arguments join
# its environment. Sets `launched` to its process id.
launch_app() {
  local app=$1 display=$2 home=$3 log=$4
  shift 4
  rm -rf "$home/.config" "$home/.local/share/Sorbeta" "$home/.cache/Sorbeta"
  mkdir -p "$home/.config" "$home/.local/share" "$home/.cache"
  env -i DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$app" >"$log" 2>&1 &
  launched=$!
  pids+=("$launched")
}

# Waits until the scan of `home` is over: its snapshot has been recorded.
wait_for_scan() {
  for _ in $(seq 600); do
    [ -s "$1/.local/share/Sorbeta/history.json" ] && return
    sleep 0.1
  done
}
