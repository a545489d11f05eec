#!/bin/sh
# Pd loads an external a second time when a patch names it with a folder
# ([pd/channel~] beside [channel~]). Every box must still be made, each
# instance answer with all its inlets and outlets, and a buffer~ name go back
# to the older box of the first load when the newer one is deleted.
#   load_twice.sh <pd> <folder holding pd/> <patch>
set -u
pd=$1 dir=$2 patch=$3
log=$(mktemp)
trap 'rm -f "$log"' EXIT
timeout 60 "$pd" -batch -nrt -nosound -noprefs -nostdpath -path "$dir/pd" -path "$dir" \
  -open "$patch" 2>"$log"
rc=$?
cat "$log"
[ $rc -eq 0 ] || { echo "Pd ended with $rc"; exit 1; }
if grep -q -e "couldn't create" -e "error" "$log"; then
  echo "a box was not made or reported an error"
  exit 1
fi
# four instances, each with two inlets and one outlet
for text in "inlet 0: (signal) Input" "inlet 1: (int) Channel Number" "outlet 0: (signal) Channel Value"; do
  n=$(grep -c "^channel~: $text\$" "$log")
  [ "$n" -eq 4 ] || { echo "\"$text\" posted $n times, not 4"; exit 1; }
done
n=$(grep -c '^buffer~ tkb2: 100 frames, 1 channel$' "$log")
[ "$n" -eq 1 ] || { echo "the older buffer~ tkb2 did not take its name back"; exit 1; }
exit 0
