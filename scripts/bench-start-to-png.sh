#!/usr/bin/env bash
# A teacher's command, timed as a teacher meets it: fresh processes of
#   kalverotinen --example 6.1 --size 1280x1000 --snapshot FILE
# from the process's start to the PNG written (the file's modification time,
# which QSaveFile's rename keeps; the kernel stamps it to a few ms) and to the
# process's end. The first runs warm the page cache and are dropped; the
# machine's load is printed beside the figures, since on a shared machine
# waiting for a core is most of any change.
#   bench-start-to-png.sh PROGRAM [RUNS] [DROPPED]   (needs a display)
set -euo pipefail
program=$1
runs=${2:-17}
dropped=${3:-2}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
  rm -f "$dir/bild.png"
  start=$(date +%s%N)
  "$program" --example 6.1 --size 1280x1000 --snapshot "$dir/bild.png"
  end=$(date +%s%N)
  written=$(stat -c %.9Y "$dir/bild.png" | tr -d .)
  [ "$i" -gt "$dropped" ] && echo "$(( (written - start) / 1000000 )) $(( (end - start) / 1000000 ))"
done >"$dir/times"
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
summary() {
  sort -n | awk -v what="$1" '{ t[NR] = $1 } END {
    printf "%-22s median %4d ms  (min %d, max %d, %d runs)\n", what, t[int((NR + 1) / 2)], t[1], t[NR], NR }'
}
cut -d' ' -f1 "$dir/times" | summary "start to PNG written"
cut -d' ' -f2 "$dir/times" | summary "start to process end"
