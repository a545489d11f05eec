#!/bin/sh
# Packs the Pd externals of each platform with tools/pd-package into <work>
# and checks the packages: the file names deken gives each architecture, a
# tildekit/ folder holding every external of the build with its help patch,
# tildekit-meta.pd, LICENSE, README.md and the example, the .sha256 of the
# archive, and the objects list (every help patch's name and DESCRIPTION).
# Where a Pd is given, the package is unpacked as a user would and the example
# opened in that Pd with the tildekit folder on its path.
#   check_deken.sh <source root> <work> <platform>:<folder>:<strip>:<architecture>:<pd or -> ...
set -u
root=$1 work=$2
shift 2
rm -rf "$work" && mkdir -p "$work"
entries=""
for e in "$@"; do entries="$entries ${e%:*:*}"; done
# shellcheck disable=SC2086
"$root/tools/pd-package" --no-deken --out "$work/out" $entries >"$work/pack.log" 2>&1 ||
  { cat "$work/pack.log"; echo "pd-package failed"; exit 1; }
status=0
fail() { echo "$*"; status=1; }
for e in "$@"; do
  rest=${e#*:} folder=${rest%%:*}
  rest=${rest#*:} rest=${rest#*:}
  arch=${rest%%:*} pd=${rest#*:}
  dek="$work/out/tildekit[v0.1]($arch).dek"
  [ -f "$dek" ] || { fail "no $dek"; continue; }
  list=$(unzip -Z1 "$dek" | sort)
  for f in tildekit/tildekit-meta.pd tildekit/LICENSE tildekit/README.md tildekit/examples/tones.pd; do
    printf '%s\n' "$list" | grep -qx "$f" || fail "$arch: no $f"
  done
  printf '%s\n' "$list" | grep -v '^tildekit/' && fail "$arch: files outside tildekit/"
  n=0
  for ext in "$folder"/*.pd_linux "$folder"/*.dll "$folder"/*.d_fat; do
    [ -f "$ext" ] || continue
    name=$(basename "$ext")
    class=${name%.*}
    n=$((n + 1))
    printf '%s\n' "$list" | grep -qxF "tildekit/$name" || fail "$arch: no $name"
    printf '%s\n' "$list" | grep -qxF "tildekit/$class-help.pd" || fail "$arch: no $class-help.pd"
    # the objects list: the class, a tab, the help patch's DESCRIPTION
    want=$(tr '\n' ' ' <"$folder/$class-help.pd" | sed -n 's/.*#X text [0-9-]* [0-9-]* DESCRIPTION \([^;]*\);.*/\1/p' |
           sed 's/, f [0-9]*$//')
    grep -qxF "$(printf '%s\t%s' "$class" "$want")" "$dek.txt" || fail "$arch: objects list lacks $class: $want"
  done
  [ "$n" -gt 0 ] || fail "$arch: no externals in $folder"
  [ "$(wc -l <"$dek.txt")" -eq "$n" ] || fail "$arch: $(wc -l <"$dek.txt") objects listed for $n externals"
  [ "$(cat "$dek.sha256")" = "$(sha256sum "$dek" | cut -d' ' -f1)" ] || fail "$arch: wrong .sha256"
  if [ "$pd" != "-" ]; then
    home="$work/home-$arch"
    mkdir -p "$home" && (cd "$home" && unzip -q "$dek")
    log="$work/pd-$arch.log"
    timeout 60 "$pd" -batch -nrt -nosound -noprefs -nostdpath -path "$home/tildekit" \
      -open "$home/tildekit/examples/tones.pd" -open "$root/tests/pd/quit-after.pd" 2>"$log" ||
      fail "$arch: Pd ended with $?"
    grep -q -e "couldn't create" -e "error" "$log" && { cat "$log"; fail "$arch: the example does not open cleanly"; }
  fi
done
exit $status
