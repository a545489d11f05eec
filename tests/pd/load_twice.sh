#!/bin/sh
# Pd loads an external a second time when a patch names it with a folder
# ([pd/channel~] beside [channel~]). Every box must still be made, and each
# instance answer with all its inlets and outlets.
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
exit 0
