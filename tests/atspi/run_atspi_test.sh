#!/bin/sh
# Runs one case of atspi_test.py against the real program on the desktop's
# accessibility bus: its own X server (Xvfb), its own D-Bus session (the
# accessibility bus starts in it on demand) and kordat with accessibility on.
#   run_atspi_test.sh CASE KORDAT_BINARY DATA_FOLDER
# Exits 77 (skipped) where the pieces of that bus are not installed.
set -eu
case_name=$1 kordat=$2 data=$3
here=$(dirname "$0")
python=/usr/bin/python3

skip() { echo "SKIP: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi2-core"
"$python" -c 'import pyatspi' 2>/dev/null || skip "no python3-pyatspi"

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display and writes its number to the descriptor.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
read -r display <"$scratch/display"
export DISPLAY=":$display"

mkdir -p "$scratch/home"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export KORDAT_BINARY="$kordat" KORDAT_DATA="$data" KORDAT_SCRATCH="$scratch"
dbus-run-session -- "$python" "$here/atspi_test.py" "$case_name"
