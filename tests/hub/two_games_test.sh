#!/usr/bin/env bash
# Two games that name one running scrimo-hub in their settings: the second is matched with the team of the first.
#   two_games_test.sh PATH-OF-SCRIMO-HUB PATH-OF-SCRIMO-DRIVE
set -euo pipefail

hub=$1
drive=$2
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# Neither secret is the default, so both ends must have read their settings.
cat >"$folder/hub.yaml" <<EOF
cipher: {salt: brass7412}
hub: {passPhrase: moths-round-lamps-4}
EOF
"$hub" --port 0 --settings "$folder/hub.yaml" 2>"$folder/hub.log" &
# Until it says that it serves; the limit only ends a start that would otherwise hang.
served=
for _ in {1..600}; do
    served=$(grep -o 'Serving http://127.0.0.1:[0-9]*/teamhub' "$folder/hub.log" || true)
    [[ -n $served ]] && break
    sleep 0.1
done
[[ -n $served ]] || fail "the hub did not start: $(cat "$folder/hub.log")"
port=${served##*:}
port=${port%%/*}

# Two connections that say nothing: one asks for no page at all, the other opens a WebSocket and stops there.
opened=$SECONDS
exec 3<>"/dev/tcp/127.0.0.1/$port" 4<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /teamhub HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n%s\r\n%s\r\n\r\n' \
    'Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==' 'Sec-WebSocket-Version: 13' >&4

cat >"$folder/game.yaml" <<EOF
cipher: {salt: brass7412}
hub: {host: 127.0.0.1, port: $port, passPhrase: moths-round-lamps-4}
EOF
cat >"$folder/match.drive" <<'EOF'
until text "Choose your hero"
wait 1
tap Pelorin
wait 0.5
tap Confirm
until scene Tutorial
wait 1
scene Menu
wait 1
tap Standard
wait 0.5
tap Enter
until scene Team 20
expect /errors == []
state
EOF

# play SEED: the state line of a game that has been matched.
play() {
    "$drive" --seed "$1" --settings "$folder/game.yaml" "$folder/match.drive" 2>"$folder/game$1.log" ||
        fail "game $1 was not matched: $(tail -n 5 "$folder/game$1.log")"
}

first=$(play 1)
second=$(play 2)
id=$(grep -o '"userId":"[^"]*"' <<<"$first" | head -n 1 | cut -d '"' -f 4)
[[ -n $id ]] || fail "the first game has no player id"
grep -qF "\\\"playerId\\\":\\\"$id\\\"" <<<"$second" || fail "the second game did not get the team of the first"

# Each has five seconds. The hub hangs up on the first, and tells the second why it is leaving.
left() { echo $((opened + 10 - SECONDS > 1 ? opened + 10 - SECONDS : 1)); }
status=0
timeout "$(left)" cat <&3 >/dev/null || status=$?
((status != 124)) || fail "the hub kept a connection that asked for nothing"
said=
read -r -d $'\x1e' -t "$(left)" -u 4 said || true
[[ $said == *'Hello did not come in time'* ]] || fail "the hub kept a WebSocket that never said Hello"

kill -TERM %1
wait %1 || fail "the hub did not stop cleanly"
