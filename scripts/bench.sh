#!/usr/bin/env bash
# Installs what is missing, builds optimised, and measures: frame cost per
# example and size (frame code alone and in the real window), CPU per second
# of animation and of a still picture, and start-up to the first presented
# frame. Not part of the tests. Extra arguments go to the frame benchmark
# (e.g. --benchmark_filter=6.2).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --bench
cmake --preset bench
cmake --build --preset bench

run() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 2560x1600x24" "$@"
  else
    "$@"
  fi
}

echo "== start-up (5 runs) =="
for i in 1 2 3 4 5; do
  run ./build/bench/bench/startup_bench | tail -1
done
run ./build/bench/bench/startup_bench

# A teacher's command: process start to the PNG written, in fresh processes.
echo "== --snapshot of 6.1 at 1280x1000, process start to PNG written (17 runs, first 2 dropped) =="
run bash scripts/bench-start-to-png.sh ./build/bench/app/kalverotinen 17 2

# The machine is a shared VM: medians of three repetitions, not single runs.
echo "== frames, program start-up =="
run ./build/bench/bench/frame_bench --benchmark_filter=-still_cpu --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true "$@"
# Each of these alternates its three conditions in rounds itself.
echo "== still picture: CPU per second, 6.2 still / no example / every tick drawing =="
run ./build/bench/bench/frame_bench --benchmark_filter=still_cpu
# glibc raises its mmap threshold by itself once large blocks have been
# freed, so the straightforward program is measured in a fresh process for
# each case, as a user meets it.
echo "== frame work, plain allocator (the straightforward program), one process per case =="
for size in 1280x720 1920x1080; do
  for example in none 6.1 6.2 6.3 6.4 6.5; do
    run ./build/bench/bench/frame_bench --plain-allocator --benchmark_min_time=0.5 \
      --benchmark_filter="frame_work/${example}/${size}" 2>/dev/null | grep '^frame_work' || true
  done
done
for case in window_frame/6.2/1920x1080 animation_cpu/6.2/1920x1080; do
  run ./build/bench/bench/frame_bench --plain-allocator --benchmark_min_time=0.5 \
    --benchmark_filter="(frame_work|${case%%/*})/6.2/1920x1080" 2>/dev/null | grep "^${case%%/*}" || true
done

# The headline before/after: the heaviest frame, the straightforward program
# and this one alternately in fresh processes, so both meet the same load.
echo "== 6.2 at 1920x1080, alternating fresh processes: plain allocator / program start-up =="
for i in 1 2 3 4 5; do
  for mode in --plain-allocator ""; do
    run ./build/bench/bench/frame_bench $mode --benchmark_min_time=1 \
      --benchmark_filter='frame_work/6.2/1920x1080' 2>/dev/null | grep '^frame_work' | sed "s|^|${mode:-program} |" || true
  done
done

echo "== the user's turn: turned against untouched frames, alternating (ratio, spread) =="
run ./build/bench/bench/turn_bench

echo "== glyph lists: built as at start-up, and rebuilt for another text size =="
run ./build/bench/bench/glyph_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

echo "== --gif: 36 ticks of 6.2 at 1280x1000 against the same frames drawn to memory, paired (ratio) =="
run ./build/bench/bench/gif_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

echo "== a picture question's thumbnails: 2-4 candidates after 1 and 5 steps, the built-in questions, the parts =="
run ./build/bench/bench/lesson_bench

echo "== Vergleichen: A turning, B kept still, CPU per second with compare on against off, paired (ratio) =="
run ./build/bench/bench/compare_bench
