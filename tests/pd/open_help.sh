#!/bin/sh
# Opens a help patch in Pd without audio or GUI, beside a patch that starts
# audio and quits after a while, and fails on any console line that reports
# an object that could not be made or an error.
#   open_help.sh <pd> <folder of the externals> <help patch> <quit patch> [no-outlets]
set -u
pd=$1 dir=$2 help=$3 quit=$4 outlets=${5:-}
[ -f "$help" ] || { echo "no help patch $help"; exit 1; }
# the [pd META] subpatch a Pd user looks for
fields="DESCRIPTION INLET_0 ARGUMENTS LICENSE VERSION"
[ "$outlets" = no-outlets ] || fields="$fields OUTLET_0"
for field in $fields "restore .* pd META"; do
  grep -q "$field" "$help" || { echo "$(basename "$help"): no $field in [pd META]"; exit 1; }
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
timeout 60 "$pd" -batch -nrt -nosound -noprefs -nostdpath -path "$dir" \
  -open "$help" -open "$quit" 2>"$log"
rc=$?
cat "$log"
if [ $rc -ne 0 ]; then
  echo "Pd ended with $rc"
  exit 1
fi
if grep -q -e "couldn't create" -e "error" "$log"; then
  echo "Pd reported a problem with $(basename "$help")"
  exit 1
fi
exit 0
