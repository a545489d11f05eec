#!/bin/sh
# A help patch opened from the folder of the externals makes our objects even
# when another library's object of the same name comes first on Pd's search
# path (tests/pd/shadow/channel~.pd, which posts an error line when made).
#   help_shadow.sh <pd> <folder of the externals> <shadowing folder> <quit patch>
set -u
pd=$1 dir=$2 shadow=$3 quit=$4
log=$(timeout 60 "$pd" -batch -nrt -nosound -noprefs -nostdpath -path "$shadow" -path "$dir" \
  -open "$dir/channel~-help.pd" -open "$quit" 2>&1)
rc=$?
printf '%s\n' "$log"
[ $rc -eq 0 ] || { echo "Pd ended with $rc"; exit 1; }
if printf '%s\n' "$log" | grep -q -e "couldn't create" -e "error"; then
  echo "the help patch did not make our channel~"
  exit 1
fi
printf '%s\n' "$log" | grep -q "^channel~: tildekit audio objects$" ||
  { echo "our channel~ was not loaded"; exit 1; }
