#!/usr/bin/env bash
# Runs one sanitised test binary. LeakSanitizer's stop-the-world tracer now
# and then dies with signal 11 at the process's exit, after every assertion
# has passed ("Tracer caught signal 11 ... LeakSanitizer has encountered a
# fatal error"). Then no leak check ran at all, so the run says nothing about
# leaks: when nothing else failed, run it again until a leak check runs, at
# most five times. Every other outcome (a pass, a failed assertion, a leak
# report, a sanitizer finding) is the test's own and is returned at once.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for attempt in 1 2 3 4 5; do
  "$@" >"$log" 2>&1
  status=$?
  cat "$log"
  if ! grep -q "^Tracer caught signal" "$log" || grep -q "^\[  FAILED  \]" "$log"; then
    exit "$status"
  fi
  echo "-- the leak check died before it ran (attempt $attempt); the test runs again" >&2
done
exit "$status"
