#!/usr/bin/env bash
# A coin put in the machine is never lost. The game is killed while the player steers after putting the
# coin in (before the draw), killed after the draw, and closed mid-round; the next launch finds the coin
# back in the wallet, or the draw it paid for in the save.
#   machine_kill.sh PLOVRIN_SIM [ROUNDS]
set -euo pipefail
sim=$1
rounds=${2:-3}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
db=$dir/save.db

start='store int Tutorial2 1
store int Tutorial3 1
store int difficult_choice 1
scene gameover
frames 1
touch Maquina
touch ForeGround
until var MaquinaDePersonagens.NumeroDaTarefa 0 max 3'
press='touch Botoes
until var MaquinaDePersonagens.NumeroDaTarefa 1 max 4'
# The player takes their time: hours of game time, long enough for the kill to land.
linger=$(for _ in $(seq 1 100); do echo "seconds 3600"; done)

# round NAME SCRIPT WAIT_FOR_WRITE WALLET_AFTER: plays SCRIPT on a wallet of 1000, kills it once the write
# log shows WAIT_FOR_WRITE (or lets it end when that is empty), then checks the next launch.
round() {
    rm -f "$db" "$db-wal" "$db-shm"
    "$sim" --store "$db" - >/dev/null <<<"store int Carteira 1000"
    printf '%s\n' "$2" > "$dir/round.sim"
    : > "$dir/writes.log"
    "$sim" --store "$db" --write-log "$dir/writes.log" "$dir/round.sim" >/dev/null 2>"$dir/err" &
    pid=$!
    if [ -n "$3" ]; then
        for _ in $(seq 1 1000); do grep -q "$3" "$dir/writes.log" && break; sleep 0.01; done
        grep -q "$3" "$dir/writes.log" || { echo "$1: never got to '$3'"; cat "$dir/err"; exit 1; }
        sleep "0.$(printf "%03d" $((RANDOM % 300)))"
        kill -KILL "$pid" 2>/dev/null || { echo "$1: the session ended before the kill"; exit 1; }
    fi
    wait "$pid" 2>/dev/null || true
    "$sim" --store "$db" - <<<"expect store int Carteira $4
expect store int MoedaNaMaquina 0" || { echo "$1: the wallet after the next launch is wrong"; exit 1; }
}

RANDOM=${MACHINE_SEED:-77}
for n in $(seq 1 "$rounds"); do
    round "killed while steering ($n)" "$start
$linger" "MoedaNaMaquina 1" 1000
    round "killed after the draw ($n)" "$start
$press
$linger" "MoedaNaMaquina 0" 900
done
round "closed mid-round" "$start" "" 1000
echo "no coin lost in $((rounds * 2)) kills and a close"
