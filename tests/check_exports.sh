#!/bin/sh
# Fails unless the shared library $1 exports exactly the symbol $2.
set -eu
got=$(nm -D --defined-only "$1" | awk '{print $NF}' | sort | tr '\n' ' ')
if [ "$got" != "$2 " ]; then
  echo "$1 exports: $got(expected only $2)"
  exit 1
fi
