#!/bin/sh
# Fails when a source file differs from what clang-format makes of it.
set -eu
cd "$1"
find frame buffers host objects tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
