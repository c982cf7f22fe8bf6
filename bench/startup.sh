#!/usr/bin/env bash
# Start-up of the app against the bare Qt baseline, side by side: the sample service is started
# once, then the two programs run alternately (one warm-up each, then RUNS each), offscreen, each
# run with a fresh data folder. Prints the medians of time to first frame, time to home filled
# and peak resident memory, the ratios app/baseline, and whether a web engine process was
# started before the home screen was filled.
#   bench/startup.sh [build-dir]      (RUNS=10 by default)
set -euo pipefail

build=${1:-build}
runs=${RUNS:-10}
app=$build/brevan
baseline=$build/bench/bench_startup_baseline
service=$build/brevan-sample-service
for program in "$app" "$baseline" "$service"; do
  [ -x "$program" ] || { echo "missing $program (build first)" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (scripts/setup)" >&2; exit 2; }
real_webengine=$(qtpaths6 --query QT_INSTALL_LIBEXECS 2>/dev/null)/QtWebEngineProcess

work=$(mktemp -d)
service_pid=""
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null || true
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

# Any web engine process the app starts goes through this wrapper, which leaves a mark. The app
# quits as soon as its home screen is filled, so a mark means one was started before that.
cat >"$work/webengine" <<WRAP
#!/bin/sh
echo started >>"\$BREVAN_BENCH_WEBENGINE_MARKS"
exec "$real_webengine" "\$@"
WRAP
chmod +x "$work/webengine"

# run <name> <program> <index>: one traced launch; appends "first home rss" to $work/<name>.
run() {
  local name=$1 program=$2 index=$3
  local dir=$work/$name-$index
  mkdir -p "$dir/home"
  env QT_QPA_PLATFORM=offscreen BREVAN_TRACE_STARTUP=exit BREVAN_HOME="$dir/home" \
    BREVAN_BASE_URL="http://127.0.0.1:$port" QTWEBENGINEPROCESS_PATH="$work/webengine" \
    BREVAN_BENCH_WEBENGINE_MARKS="$dir/webengine-marks" \
    timeout 120 /usr/bin/time -v -o "$dir/time" "$program" >"$dir/out" 2>"$dir/err" || {
    echo "$name run $index failed:" >&2
    cat "$dir/err" >&2
    exit 1
  }
  local first home rss
  first=$(sed -n 's/^brevan-startup first-frame \([0-9]*\) ms$/\1/p' "$dir/err")
  home=$(sed -n 's/^brevan-startup home-filled \([0-9]*\) ms$/\1/p' "$dir/err")
  rss=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9]*\)$/\1/p' "$dir/time")
  if [ -z "$first" ] || [ -z "$home" ] || [ -z "$rss" ]; then
    echo "$name run $index gave no trace:" >&2
    cat "$dir/err" >&2
    exit 1
  fi
  [ "$index" = warmup ] && return
  echo "$first $home $rss" >>"$work/$name"
  [ -s "$dir/webengine-marks" ] && echo "$index" >>"$work/$name-webengine"
  return 0
}

run app "$app" warmup
run baseline "$baseline" warmup
for i in $(seq "$runs"); do
  run app "$app" "$i"
  run baseline "$baseline" "$i"
done

# median <file> <column>
median() {
  awk -v c="$2" '{ print $c }' "$1" | sort -n | awk '
    { v[NR] = $1 }
    END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

echo "start-up, $runs runs each (medians; $(nproc) cores," \
  "$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) memory)"
printf '%-22s %10s %10s %8s %6s\n' "" app baseline ratio goal
row() {
  local label=$1 column=$2 unit=$3 goal=$4 a b
  a=$(median "$work/app" "$column")
  b=$(median "$work/baseline" "$column")
  printf '%-22s %8s%s %8s%s %8s %6s\n' "$label" "$a" "$unit" "$b" "$unit" "$(ratio "$a" "$b")" "$goal"
}
row "time to first frame" 1 ms "<=1.3"
row "time to home filled" 2 ms "<=1.3"
row "peak resident memory" 3 kB "<=1.5"
webengine_runs=0
[ -f "$work/app-webengine" ] && webengine_runs=$(wc -l <"$work/app-webengine")
if [ "$webengine_runs" -eq 0 ]; then
  echo "web engine process started before home filled: no"
else
  echo "web engine process started before home filled: YES ($webengine_runs of $runs runs)"
fi
