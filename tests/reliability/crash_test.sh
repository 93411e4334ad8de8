#!/usr/bin/env bash
# Kills a long scripted session with SIGKILL at a random moment, again and again on the same store file, and
# checks each time that every write the game made before the kill is in the file and the file is sound; then
# a last launch plays on from it.
#   crash_test.sh PLOVRIN_SIM STORE_LOG_CHECK [KILLS]
set -euo pipefail
sim=$1
check=$2
kills=${3:-200}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
db=$dir/save.db

# A session that writes all the time: runs that end at the road's edge, game-over screens, menus, and writes
# of its own in between.
{
    echo "store int Carteira 100"
    for i in $(seq 1 800); do
        echo "scene Plovrin"
        echo "frames 20"
        echo "move PLAYER -4 4.9 -1"
        echo "seconds 2.5"
        echo "store int CrashLoop $i"
        echo "store string CrashNote \"round $i, it's \\\"quoted\\\"\""
        echo "scene \"Main Menu\""
    done
} > "$dir/session.sim"

RANDOM=${CRASH_SEED:-4242}
for n in $(seq 1 "$kills"); do
    : > "$dir/writes.log"
    "$sim" --store "$db" --write-log "$dir/writes.log" "$dir/session.sim" >/dev/null 2>"$dir/err" &
    pid=$!
    # Anywhere from the first frames to well into the session.
    sleep "0.$(printf "%03d" $((RANDOM % 900 + 5)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ ! -s "$dir/writes.log" ] && [ ! -e "$db" ]; then continue; fi
    if ! "$check" "$db" "$dir/writes.log" >"$dir/check" 2>&1; then
        echo "kill $n: the store lost a write"
        cat "$dir/check" "$dir/err"
        exit 1
    fi
done

"$sim" --store "$db" - <<'SIM'
scene Plovrin
tap 0 0
until field PLAYER PlayerScript.FirstTime true max 3
scene "Main Menu"
expect scene "Main Menu"
SIM
echo "survived $kills kills"
