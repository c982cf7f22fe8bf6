#!/usr/bin/env bash
# Start-up of the app against the bare Qt baseline, side by side, on two platforms: offscreen,
# and xcb on an Xvfb server that this script starts and stops. The sample service is started
# once; then the four programs (app and baseline on each platform) run in turn (one warm-up each,
# then RUNS each), each run with a fresh data folder. Prints, for each platform, the medians of
# time to first frame, time to home filled and peak resident memory with the ratios
# app/baseline, which GL libraries were mapped once the home screen was filled (from
# /proc/PID/maps), and whether a web engine process was started before that.
#   bench/startup.sh [build-dir]      (RUNS=10 by default; BENCH_DISPLAY=:N picks the Xvfb display,
#                                     else Xvfb takes a free one)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-10}
app=$build/brevan
baseline=$build/bench/bench_startup_baseline
service=$build/brevan-sample-service
for program in "$app" "$baseline" "$service"; do
  [ -x "$program" ] || { echo "missing $program (build first)" >&2; exit 2; }
done
for tool in /usr/bin/time Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup)" >&2; exit 2; }
done
real_webengine=$(qtpaths6 --query QT_INSTALL_LIBEXECS 2>/dev/null)/QtWebEngineProcess
platforms=(offscreen xcb)

work=$(mktemp -d)
service_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$service" --port 0 >"$work/service.out" 2>"$work/service.err" &
service_pid=$!
for _ in $(seq 100); do
  grep -q '^listening on ' "$work/service.out" 2>/dev/null && break
  sleep 0.05
done
port=$(sed -n 's/^listening on \([0-9]*\)$/\1/p' "$work/service.out")
[ -n "$port" ] || { echo "the sample service did not start" >&2; exit 1; }

# The X server of the xcb runs, phone-sized windows on a 24-bit screen.
if [ -n "${BENCH_DISPLAY:-}" ]; then
  display=$BENCH_DISPLAY
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.err" 2>&1 &
  xvfb_pid=$!
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.err" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  display=:$(head -1 "$work/display" 2>/dev/null)
fi
for _ in $(seq 100); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done
DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 || {
  echo "Xvfb did not start on $display:" >&2
  cat "$work/xvfb.err" >&2
  exit 1
}

# Any web engine process the app starts goes through this wrapper, which leaves a mark. The app
# quits as soon as its home screen is filled, so a mark means one was started before that.
cat >"$work/webengine" <<WRAP
#!/bin/sh
echo started >>"\$BREVAN_BENCH_WEBENGINE_MARKS"
exec "$real_webengine" "\$@"
WRAP
chmod +x "$work/webengine"

# The libraries that make or drive a GL context: the GL and EGL dispatch libraries, their vendor
# libraries (Mesa's, a GPU maker's), DRI drivers, and what they load (LLVM, GBM, DRM).
gl_pattern='/lib(GL|EGL|GLX|GLESv[12]|OpenGL|GLdispatch|gbm|drm|LLVM|nvidia|vulkan)[^/]*$|_dri\.so$'

# run <name> <program> <platform> <index>: one traced launch; appends "first home rss" to
# $work/<name>-<platform> and the GL libraries mapped at home filled to $work/<name>-<platform>-gl.
run() {
  local name=$1 program=$2 platform=$3 index=$4
  local dir=$work/$name-$platform-$index
  mkdir -p "$dir/home"
  env QT_QPA_PLATFORM="$platform" DISPLAY="$display" BREVAN_TRACE_STARTUP=exit \
    BREVAN_TRACE_STARTUP_MAPS="$dir/maps" BREVAN_HOME="$dir/home" \
    BREVAN_BASE_URL="http://127.0.0.1:$port" QTWEBENGINEPROCESS_PATH="$work/webengine" \
    BREVAN_BENCH_WEBENGINE_MARKS="$dir/webengine-marks" \
    timeout 120 /usr/bin/time -v -o "$dir/time" "$program" >"$dir/out" 2>"$dir/err" || {
    echo "$name run $index on $platform failed:" >&2
    cat "$dir/err" >&2
    exit 1
  }
  local first home rss
  first=$(sed -n 's/^brevan-startup first-frame \([0-9]*\) ms$/\1/p' "$dir/err")
  home=$(sed -n 's/^brevan-startup home-filled \([0-9]*\) ms$/\1/p' "$dir/err")
  rss=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' "$dir/time")
  if [ -z "$first" ] || [ -z "$home" ] || [ -z "$rss" ] || [ ! -s "$dir/maps" ]; then
    echo "$name run $index on $platform gave no trace:" >&2
    cat "$dir/err" >&2
    exit 1
  fi
  [ "$index" = warmup ] && return
  echo "$first $home $rss" >>"$work/$name-$platform"
  awk '{ print $6 }' "$dir/maps" | grep -E "$gl_pattern" | sed 's|.*/||' >>"$work/$name-$platform-gl" || true
  [ -s "$dir/webengine-marks" ] && echo "$index" >>"$work/$name-$platform-webengine"
  return 0
}

for platform in "${platforms[@]}"; do
  run app "$app" "$platform" warmup
  run baseline "$baseline" "$platform" warmup
done
for i in $(seq "$runs"); do
  for platform in "${platforms[@]}"; do
    run app "$app" "$platform" "$i"
    run baseline "$baseline" "$platform" "$i"
  done
done

# median <file> <column>
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -n | awk '
    { v[NR] = $1 }
    END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
# The distinct GL libraries of a program's runs, or "none".
gl_libraries() {
  local list=""
  [ -f "$1" ] && list=$(sort -u "$1" | tr '\n' ' ' | sed 's/ $//')
  echo "${list:-none}"
}

echo "start-up, $runs runs each (medians; $(nproc) cores," \
  "$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) memory; xcb on Xvfb $display)"
printf '%-10s %-22s %10s %10s %8s %6s\n' platform "" app baseline ratio goal
row() {
  local platform=$1 label=$2 column=$3 unit=$4 goal=$5 a b
  a=$(median "$work/app-$platform" "$column")
  b=$(median "$work/baseline-$platform" "$column")
  printf '%-10s %-22s %8s%s %8s%s %8s %6s\n' "$platform" "$label" "$a" "$unit" "$b" "$unit" \
    "$(ratio "$a" "$b")" "$goal"
}
for platform in "${platforms[@]}"; do
  row "$platform" "time to first frame" 1 ms "<=1.3"
  row "$platform" "time to home filled" 2 ms "<=1.3"
  row "$platform" "peak resident memory" 3 kB "<=1.5"
done
# Qt Gui itself links the GL dispatch libraries (libGLX, libEGL, libOpenGL, libGLdispatch), so
# every Qt program maps them; a context made loads the vendor library and its driver besides.
for platform in "${platforms[@]}"; do
  echo "$platform: GL libraries mapped at home filled: app: $(gl_libraries "$work/app-$platform-gl")"
  echo "$platform:                                baseline: $(gl_libraries "$work/baseline-$platform-gl")"
  extra=$(comm -23 <(sort -u "$work/app-$platform-gl" 2>/dev/null) \
    <(sort -u "$work/baseline-$platform-gl" 2>/dev/null) | tr '\n' ' ' | sed 's/ $//')
  echo "$platform: GL libraries the app maps beyond the baseline: ${extra:-none}"
done
for platform in "${platforms[@]}"; do
  webengine_runs=0
  [ -f "$work/app-$platform-webengine" ] && webengine_runs=$(wc -l <"$work/app-$platform-webengine")
  if [ "$webengine_runs" -eq 0 ]; then
    echo "$platform: web engine process started before home filled: no"
  else
    echo "$platform: web engine process started before home filled: YES ($webengine_runs of $runs runs)"
  fi
done
