#!/bin/sh
# Fails when a source file differs from what clang-format makes of it.
set -eu
cd "$1"
dirs=""
for d in frame buffers dsp spectral hosts objects tools tests bench; do
  if [ -d "$d" ]; then dirs="$dirs $d"; fi
done
# shellcheck disable=SC2086
find $dirs \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
