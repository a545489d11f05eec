#!/bin/sh
# Starts (start) or stops (stop) the wine server of the prefix $2 for the wine
# tests: started once, persistent, with the prefix booted, each test then
# starts in a fraction of a second instead of waiting for wine's services.
set -eu
action=$1
WINEPREFIX=$2
export WINEPREFIX WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
server=/usr/lib/wine/wineserver
[ -x "$server" ] || server=$(command -v wineserver)
case $action in
  start)
    mkdir -p "$WINEPREFIX"
    "$server" -p </dev/null >/dev/null 2>&1 || true  # one may run already
    "$(dirname "$0")/../../hosts/max/wine-run" cmd /c exit </dev/null >"$WINEPREFIX.boot.log" 2>&1
    echo "wine server running for $WINEPREFIX"
    ;;
  stop)
    "$server" -k </dev/null >/dev/null 2>&1 || true
    echo "wine server stopped"
    ;;
esac
