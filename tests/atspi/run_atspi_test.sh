#!/bin/sh
# Runs one case of atspi_test.py against the real program on the desktop's
# accessibility bus: its own X server (Xvfb) with a window manager (openbox,
# which activates windows as a desktop does), its own D-Bus session (the
# accessibility bus starts in it on demand) and kordat with accessibility on.
#   run_atspi_test.sh CASE KORDAT_BINARY DATA_FOLDER
# Exits 77 (skipped) where the pieces of that bus are not installed.
set -eu
case_name=$1 kordat=$(realpath "$2") data=$(realpath "$3")
here=$(dirname "$0")
python=/usr/bin/python3

skip() { echo "SKIP: $*"; exit 77; }
command -v xvfb-run >/dev/null || skip "no Xvfb"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
command -v openbox >/dev/null || skip "no openbox"
command -v xdotool >/dev/null || skip "no xdotool"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi2-core"
"$python" -c 'import pyatspi' 2>/dev/null || skip "no python3-pyatspi"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM

mkdir -p "$scratch/home"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_RUNTIME_DIR="$scratch/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export KORDAT_BINARY="$kordat" KORDAT_DATA="$data" KORDAT_SCRATCH="$scratch"
# xvfb-run takes the first free display from a number of this run's own
# (several runs start at once) and waits until the server is up.
xvfb-run -a -n $((200 + $$ % 500)) -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- "$python" "$here/atspi_test.py" "$case_name"
