#!/bin/sh
# Opens help patches in the real Pd GUI on a virtual screen (Xvfb) and saves a
# screenshot of each window's canvas as OUT/<patch name>.png. Fails when Pd
# reports a box it could not make or an error, or when a screenshot shows
# nothing drawn in the canvas.
#   pd_screens.sh <pd> <folder of the externals> <out folder> <help patch>...
set -u
pd=$1 dir=$2 out=$3
shift 3
mkdir -p "$out"
# a display of our own: Xvfb picks a free number and writes it to fd 3
numfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$numfile"' EXIT
display=""
for k in $(seq 1 50); do
  display=$(cat "$numfile" 2>/dev/null)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
status=0
for help in "$@"; do
  name=$(basename "$help" .pd)
  log=$out/$name.log
  # with no window manager the window stands where the patch saved it, its
  # canvas below Pd's menu bar
  DISPLAY=:$display "$pd" -stderr -nosound -nomidi -noprefs -nostdpath -nrt -path "$dir" \
    -open "$help" >"$log" 2>&1 &
  pd_pid=$!
  sleep 3
  size=$(sed -n '1s/^#N canvas \([0-9]*\) \([0-9]*\) \([0-9]*\) \([0-9]*\) .*/\1 \2 \3 \4/p' "$help")
  DISPLAY=:$display import -window root "$out/$name-screen.png" 2>/dev/null
  kill $pd_pid 2>/dev/null
  wait $pd_pid 2>/dev/null
  /usr/bin/python3 - "$out/$name-screen.png" "$out/$name.png" "$size" <<'EOF' || status=1
import sys
from PIL import Image
shot, dst, size = sys.argv[1], sys.argv[2], sys.argv[3]
x0, y0, w, h = (int(v) for v in size.split())
im = Image.open(shot).convert("RGB")
g = im.convert("L")
# the canvas: the first row below the menu bar that is white across
top = next((y for y in range(y0 + 1, y0 + 120) if all(g.getpixel((x, y)) > 240
                                                      for x in range(x0, x0 + min(w, 400), 7))),
           None)
if top is None:
    sys.exit("%s: no canvas on the screen" % dst)
canvas = im.crop((x0, top, min(x0 + w, im.width), min(top + h, im.height)))
dark = sum(1 for p in canvas.convert("L").getdata() if p < 128)
if dark < 500:
    sys.exit("%s: the canvas shows nothing (%d dark pixels)" % (dst, dark))
canvas.save(dst)
print("saved %s (%dx%d)" % (dst, canvas.width, canvas.height))
EOF
  rm -f "$out/$name-screen.png"
  if grep -q -e "couldn't create" -e "error" "$log"; then
    echo "Pd reported a problem with $name:"
    cat "$log"
    status=1
  fi
done
exit $status
