#!/usr/bin/env bash
# Starts the real game on a virtual display, works a dialog with real mouse and key events, and ends it with SIGTERM.
#   window_test.sh PATH-OF-SCRIMO
set -euo pipefail

scrimo=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in {1..300}; do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}

# refused TEXT COMMAND...: it ends with an error and says that, in one line.
refused() {
    local output
    ! output=$("${@:2}" 2>&1) || fail "started in spite of: $1"
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "expected one line with '$1' in: $output"
}

# The server keeps its screen in a file that ends with the pixels, four bytes each, blue first.
is_cream() {
    local blue green red
    read -r blue green red < <(tail -c $((((720 - $2) * 1280 - $1) * 4)) "$folder/Xvfb_screen0" | od -An -tu1 -N3)
    ((red > 235 && green > 215 && blue > 170))
}
dialog_is_open() { is_cream 400 470 && is_cream 880 470; }
dialog_is_closed() { ! dialog_is_open; }
open_dialog() { dialog_is_open || { xdotool mousemove 600 654 click 1 && false; }; }

refused "There is no scene named 'Nope'" "$scrimo" --data "$folder/data" --scene Nope
refused "display" env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$scrimo" --data "$folder/data"

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$folder" -nolisten tcp 3>"$folder/display" 2>/dev/null &
eventually "the virtual display did not start" test -s "$folder/display"
export DISPLAY=:$(<"$folder/display")

"$scrimo" --data "$folder/data" --scene DevGallery &
game=$!
eventually "a click did not open the dialog" open_dialog

refused "another" "$scrimo" --data "$folder/data"

# Without a window manager the keys go to the window under the pointer.
close_dialog() { dialog_is_closed || { xdotool key Return && sleep 1 && false; }; }
eventually "the keys did not close the dialog" close_dialog

kill -TERM $game
wait $game || fail "the game did not quit cleanly"
