#!/bin/sh
# Fails unless the Windows external $2 (read with the objdump $1) imports from
# MaxAPI.dll, MaxAudio.dll, KERNEL32.dll and msvcrt.dll only, takes from the
# two host libraries only the names their .def files ($3, $4) list, and
# exports exactly `main`.
set -eu
objdump=$1 file=$2 api_def=$3 audio_def=$4
dump=$("$objdump" -p "$file")
status=0
dlls=$(printf '%s\n' "$dump" | awk '/DLL Name:/ {print $3}' | sort -u | tr '\n' ' ')
for dll in $dlls; do
  case $dll in
    MaxAPI.dll|MaxAudio.dll|KERNEL32.dll|msvcrt.dll) ;;
    *) echo "$file imports $dll"; status=1 ;;
  esac
done
# the names taken from each host library
names() {
  printf '%s\n' "$dump" | awk -v dll="$1" '
    /DLL Name:/ { inside = ($3 == dll); next }
    inside && $1 ~ /^[0-9a-f]+$/ && NF >= 3 { print $3 }
    inside && /^$/ { inside = 0 }'
}
listed() { sed -n '/^EXPORTS/,$p' "$1" | grep -v '^EXPORTS' | grep -v '^;' | awk '{print $1}'; }
for pair in "MaxAPI.dll:$api_def" "MaxAudio.dll:$audio_def"; do
  dll=${pair%%:*} def=${pair#*:}
  for n in $(names "$dll"); do
    listed "$def" | grep -qx "$n" || { echo "$file imports $n from $dll"; status=1; }
  done
done
exports=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
          awk 'NR > 1 && /\[/ {print $NF}' | tr '\n' ' ')
if [ "$exports" != "main " ]; then
  echo "$file exports: $exports(expected only main)"
  status=1
fi
[ $status -eq 0 ] && echo "$file: imports $dlls; exports main"
exit $status
