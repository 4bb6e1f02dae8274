#!/usr/bin/env bash
# Peak resident memory of the program started on the realistic fixture and ended as soon as its
# window is shown, against a plain window with the same widgets, both on the offscreen platform.
# Each is started five times; the medians are compared. Prints one Markdown table row.
#
#   benchmarks/memory.sh BENCH_BUILD_DIR
set -euo pipefail

programs="$1/benchmarks"
limit=1.3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

"$programs/rudeve_bench_fixture" "$work/fixture" 2>/dev/null

# peak_kb PROGRAM ARGUMENT: the median of five peak resident set sizes, in kilobytes.
peak_kb() {
  for _ in 1 2 3 4 5; do
    if ! timeout 60 /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>&1; then
      echo "memory.sh: $* did not get its window shown" >&2
      exit 1
    fi
    sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.txt"
  done | sort -n | sed -n 3p
}

program_kb=$(peak_kb "$programs/rudeve_window_memory" "$work/fixture/program")
plain_kb=$(peak_kb "$programs/rudeve_plain_window_memory" "$work/fixture/census.txt")

awk -v program="$program_kb" -v plain="$plain_kb" -v limit="$limit" 'BEGIN {
  ratio = program / plain
  printf "| Peak resident memory, program started on the fixture until its window is shown | as the start-up row |"
  printf " %.1f MB | plain window with the same widgets, shown: %.1f MB | **%.2f x** | - | at most %.2f x | %s |\n",
         program / 1024, plain / 1024, ratio, limit, (ratio <= limit ? "yes" : "NO")
}'
