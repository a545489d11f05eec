#!/bin/sh
# Fails unless the Windows Pd external $2 (read with the MinGW objdump $1) is a
# 64-bit x86 DLL that imports from pd.dll, KERNEL32.dll and msvcrt.dll only,
# takes from pd.dll only the names our list $4 (pd.def) holds, and exports
# exactly its setup $3.
#   check_windows.sh <objdump> <external> <setup> <pd.def>
set -eu
objdump=$1 file=$2 setup=$3 def=$4
status=0
format=$("$objdump" -f "$file" | sed -n 's/.*file format \(.*\)$/\1/p')
[ "$format" = pei-x86-64 ] || { echo "$file is $format, not pei-x86-64"; status=1; }
dump=$("$objdump" -p "$file")
for dll in $(printf '%s\n' "$dump" | awk '/DLL Name:/ {print $3}' | sort -u); do
  case $dll in
    pd.dll|KERNEL32.dll|msvcrt.dll) ;;
    *) echo "$file imports $dll"; status=1 ;;
  esac
done
taken=$(printf '%s\n' "$dump" | awk '
  /DLL Name:/ { inside = ($3 == "pd.dll"); next }
  inside && $1 ~ /^[0-9a-f]+$/ && NF >= 3 { print $3 }
  inside && /^$/ { inside = 0 }')
[ -n "$taken" ] || { echo "$file takes nothing from pd.dll"; status=1; }
for name in $taken; do
  sed -n '/^EXPORTS/,$p' "$def" | awk '{print $1}' | grep -qx "$name" ||
    { echo "$file imports $name from pd.dll"; status=1; }
done
exports=$(printf '%s\n' "$dump" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
          awk '/^\t\[/ {print $NF}' | sort | tr '\n' ' ')
[ "$exports" = "$setup " ] || { echo "$file exports: $exports(expected only $setup)"; status=1; }
exit $status
