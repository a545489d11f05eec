#!/bin/sh
# Runs a patch in Pd without audio or GUI and checks that each given console
# line appears, and that Pd ends normally with no error line but those given.
#   expect_lines.sh <pd> <search folder> <patch> <line>...
set -u
pd=$1 dir=$2 patch=$3
shift 3
log=$(mktemp)
trap 'rm -f "$log"' EXIT
timeout 60 "$pd" -batch -nrt -nosound -noprefs -nostdpath -path "$dir" -open "$patch" 2>"$log"
rc=$?
cat "$log"
[ $rc -eq 0 ] || { echo "Pd ended with $rc"; exit 1; }
# an error line is wrong unless it is one of the expected lines
bad=$(grep -e "couldn't create" -e "error" "$log" | while IFS= read -r l; do
  ok=0
  for line in "$@"; do [ "$l" = "$line" ] && ok=1; done
  [ $ok -eq 1 ] || printf '%s\n' "$l"
done)
if [ -n "$bad" ]; then
  echo "a box was not made or reported an error: $bad"
  exit 1
fi
for line in "$@"; do
  grep -qx -- "$line" "$log" || { echo "no line \"$line\""; exit 1; }
done
exit 0
