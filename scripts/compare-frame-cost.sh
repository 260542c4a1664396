#!/usr/bin/env bash
# The frame's cost in two builds, runs taking turns so that the load of the
# moment hits both alike: bash scripts/compare-frame-cost.sh BEFORE/frame_bench
# AFTER/frame_bench [rounds]. Prints each build's median per benchmark and
# the ratio after/before (run under a display: xvfb-run -a).
set -euo pipefail
before=$1 after=$2 rounds=${3:-5}
filter='frame_work/6\.[25]/1920x1080'
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for i in $(seq "$rounds"); do
  for build in before after; do
    bin=$before; [ "$build" = after ] && bin=$after
    "$bin" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
      awk -F, -v b="$build" 'NR > 1 && $1 ~ /frame_work/ { gsub(/"/, "", $1); print b, $1, $3 }' >>"$out/runs"
  done
done
python3 - "$out/runs" <<'PY'
import collections, statistics, sys
runs = collections.defaultdict(list)
for line in open(sys.argv[1]):
    build, name, real = line.split()
    runs[(name, build)].append(float(real))
for name in sorted({n for n, _ in runs}):
    b, a = statistics.median(runs[(name, "before")]), statistics.median(runs[(name, "after")])
    print(f"{name}: before {b:.3f} ms, after {a:.3f} ms, ratio {a / b:.3f}")
PY
