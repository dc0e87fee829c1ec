#!/usr/bin/env bash
# Starts the real game on a virtual display, works a dialog with real mouse and key events, and ends it with SIGTERM.
#   window_test.sh PATH-OF-SCRIMO
set -euo pipefail

scrimo=$1
folder=$(mktemp -d)
trap 'exec 4>&-; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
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

# Whether the game has ended, and is left for the shell to wait for.
has_ended() {
    local state=Z
    [[ -r /proc/$game/stat ]] && read -r _ _ state _ <"/proc/$game/stat"
    [[ $state == Z ]]
}

# quits WHAT: waits a minute at most for the game to end, and fails with WHAT unless it ended with status 0.
quits() {
    eventually "$1: it did not end" has_ended
    wait $game || fail "$1"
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
refused "There is no display to open a window on; to play without one, run it on a virtual display: xvfb-run ./play" \
    env -u DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$scrimo" --data "$folder/data"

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
quits "the game did not quit cleanly"

# start [OPTION...]: a game with the machine's own sound, if any, that shows its terminal in $folder/terminal. It may
# take SIGINT, which a shell has a command in the background ignore, and the game keeps to that.
start() {
    env -u SDL_AUDIODRIVER --default-signal=INT "$scrimo" --data "$folder/quiet" --scene DevGallery "$@"         2>"$folder/terminal" &
    game=$!
    eventually "the game did not say where its log is" grep -sqx "The whole log is in $folder/quiet/scrimo.log" \
        "$folder/terminal"
    eventually "the start's lines did not reach the log" grep -q " info: Get Remote Variable" "$folder/quiet/scrimo.log"
}

# The terminal shows only warnings and errors, a line each, and where the whole log is; the file has them all, those
# of the start before the file was opened among them.
mkdir -p "$folder/quiet"
echo "no database" >"$folder/quiet/scrimo.db"
start
kill -TERM $game
quits "the game did not quit cleanly"
shown=$(grep -vx -e "The whole log is in .*" -e "[0-9:]\{8\} warning: .*" -e "[0-9:]\{8\} error: .*" "$folder/terminal") &&
    fail "the terminal showed more than warnings and errors: $shown"
grep -q "error: The saved data is damaged" "$folder/terminal" || fail "the terminal did not show the start's error"
grep -q "error: The saved data is damaged" "$folder/quiet/scrimo.log" || fail "the log file lacks the start's error"
grep -q "info: CloudSaveInitializeComplete" "$folder/quiet/scrimo.log" || fail "the log file lacks the info lines"

# A log that cannot be written is a warning, and the game plays on.
mkdir -p "$folder/unlogged/scrimo.log"
"$scrimo" --data "$folder/unlogged" --scene DevGallery 2>"$folder/terminal" &
game=$!
eventually "a log that cannot be written was not named" grep -q \
    "warning: The log cannot be written to $folder/unlogged/scrimo.log: it is a folder, not a regular file" \
    "$folder/terminal"
sleep 1
kill -TERM $game
quits "the game without a log did not quit cleanly"
! grep -q "The whole log is in" "$folder/terminal" || fail "the game named a log that it could not write"

# --verbose shows the whole log there too; and the log of the session before is kept beside it.
start --verbose
eventually "--verbose did not show the info lines" grep -q " info: Get Remote Variable" "$folder/terminal"
kill -TERM $game
quits "the game did not quit cleanly"
grep -q "error: The saved data is damaged" "$folder/quiet/scrimo.previous.log" ||
    fail "the log of the session before is not kept"
! grep -q "error: The saved data is damaged" "$folder/quiet/scrimo.log" || fail "the log holds the session before"

# However it is ended, by SIGTERM, by SIGINT or by the loss of its display, the game ends as a quit does, and so takes
# the copy of its saved data once more.
# ended_as_a_quit HOW FOLDER: waits for the game to end, and checks that it did so cleanly and took the copy.
ended_as_a_quit() {
    quits "the game did not quit cleanly on $1; it said: $(<"$folder/terminal")"
    test -f "$2/scrimo.db.copy" || fail "the game did not take the copy of the saved data on $1"
}
for signal in TERM INT; do
    env --default-signal=INT "$scrimo" --data "$folder/ended-$signal" --scene DevGallery 2>"$folder/terminal" &
    game=$!
    eventually "the game took no copy at its start" test -f "$folder/ended-$signal/scrimo.db.copy"
    rm "$folder/ended-$signal/scrimo.db.copy"
    kill -$signal $game
    ended_as_a_quit "SIG$signal" "$folder/ended-$signal"
done

# A signal while it starts, here while it waits for its settings, ends it as soon as it has started, before it has read
# the profile and so may take a copy of it, but with the saved data closed as at a quit.
mkfifo "$folder/settings.yaml"
"$scrimo" --data "$folder/quiet" --scene DevGallery --settings "$folder/settings.yaml" 2>/dev/null &
game=$!
exec 4>"$folder/settings.yaml"
kill -TERM $game
echo "ads: {enabled: false}" >&4
exec 4>&-
quits "the game did not quit cleanly on SIGTERM while it started"
test ! -e "$folder/quiet/scrimo.db-wal" || fail "the game left its saved data open on SIGTERM while it started"

# Xvfb ends along with a game that xvfb-run started, as on Ctrl-C.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$folder/lost-display" 2>/dev/null &
server=$!
eventually "the second virtual display did not start" test -s "$folder/lost-display"
DISPLAY=:$(<"$folder/lost-display") "$scrimo" --data "$folder/lost" --scene DevGallery 2>"$folder/terminal" &
game=$!
eventually "the game on the second display took no copy at its start" test -f "$folder/lost/scrimo.db.copy"
rm "$folder/lost/scrimo.db.copy"
kill -TERM $server
ended_as_a_quit "the loss of its display" "$folder/lost"
grep -q "warning: The display has gone away, so the game quits" "$folder/terminal" ||
    fail "the game did not say why it quit: $(<"$folder/terminal")"
