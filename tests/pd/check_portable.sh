#!/bin/sh
# Fails unless the Linux Pd external $2 (read with objdump $1) is built for
# the machine $4 (as objdump -f names it), exports exactly its setup $3, needs
# no C++ runtime (no GLIBCXX, CXXABI or GCC symbol versions, no libstdc++ or
# libgcc_s) and no C library symbol version newer than 2.29, and loads no
# library but the C library's own and, for buffer~ ($5 = sndfile), libsndfile.
#   check_portable.sh <objdump> <external> <setup> <machine> [sndfile]
set -eu
objdump=$1 file=$2 setup=$3 machine=$4 sndfile=${5:-}
status=0
arch=$("$objdump" -f "$file" | sed -n 's/^architecture: \([^,]*\),.*/\1/p')
[ "$arch" = "$machine" ] || { echo "$file is built for $arch, not $machine"; status=1; }
# 32-bit ARM: the hard-float calling convention of armhf systems (Raspberry Pi OS)
if [ "$machine" = armv7 ]; then
  "${objdump%objdump}readelf" -h "$file" | grep -q "hard-float ABI" ||
    { echo "$file does not pass floats in VFP registers (not armhf)"; status=1; }
fi
symbols=$("$objdump" -T "$file")
exports=$(printf '%s\n' "$symbols" | awk '$2 == "g" && $0 !~ /\*UND\*/ {print $NF}' | sort | tr '\n' ' ')
[ "$exports" = "$setup " ] || { echo "$file exports: $exports(expected only $setup)"; status=1; }
runtime=$(printf '%s\n' "$symbols" | grep -o -e 'GLIBCXX_[0-9.]*' -e 'CXXABI_[0-9.]*' -e 'GCC_[0-9.]*' |
          sort -u | tr '\n' ' ')
[ -z "$runtime" ] || { echo "$file needs the C++ runtime: $runtime"; status=1; }
# every GLIBC_x.y[.z] version asked for, compared as numbers with 2.29
newer=$(printf '%s\n' "$symbols" | grep -o 'GLIBC_[0-9][0-9.]*' | sort -u |
        awk -F'[_.]' '{ if ($2 > 2 || ($2 == 2 && $3 > 29)) printf "%s ", $0 }')
[ -z "$newer" ] || { echo "$file needs C library versions newer than 2.29: $newer"; status=1; }
for lib in $("$objdump" -p "$file" | awk '$1 == "NEEDED" {print $2}'); do
  case $lib in
    libc.so.6|libm.so.6|ld-linux*.so.*) ;;
    libsndfile.so.1) [ "$sndfile" = sndfile ] || { echo "$file loads $lib"; status=1; } ;;
    *) echo "$file loads $lib"; status=1 ;;
  esac
done
exit $status
