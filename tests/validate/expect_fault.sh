#!/usr/bin/env bash
# expect_fault.sh TKVALIDATE PROBE_DIR CLASS FAULT: the sweep of CLASS must fail,
# count FAULT in its column of the table, and print a replay line that fails too.
set -uo pipefail
validate=$1 dir=$2 class=$3 fault=$4
# sanitizer reports end a child with status 23 (not an abort) so they are counted apart
export ASAN_OPTIONS=detect_leaks=0:exitcode=23 UBSAN_OPTIONS=halt_on_error=1:exitcode=23
cases=4
[ "$fault" = hang ] && cases=1  # each try waits out the time limit
out=$("$validate" --plugins "$dir" --cases $cases --timeout 2 "$class" 2>&1)
status=$?
echo "$out"
[ "$status" -eq 1 ] || { echo "expected exit status 1, got $status"; exit 1; }
# columns: class cases crashes hangs sanitizer ledger perf-alloc returns non-finite
case $fault in
  crash) col=3 ;; hang) col=4 ;; overread) col=5 ;; leak) col=6 ;; alloc) col=7 ;;
  bad_return) col=8 ;; nan) col=9 ;; *) echo "unknown fault $fault"; exit 1 ;;
esac
row=$(awk -v c="$class" '$1 == c' <<<"$out")
count=$(awk -v k="$col" '{print $k}' <<<"$row")
[ -n "$count" ] && [ "$count" -gt 0 ] || { echo "no $fault counted for $class: $row"; exit 1; }
replay=$(grep -m1 -o 'replay: .*' <<<"$out" | sed 's/^replay: tkvalidate //')
[ -n "$replay" ] || { echo "no replay line"; exit 1; }
# shellcheck disable=SC2086
"$validate" $replay >/dev/null 2>&1 && { echo "the replay passed"; exit 1; }
grep -q 'shortest failing sequence' <<<"$out" || { echo "no shrunk sequence"; exit 1; }
exit 0
