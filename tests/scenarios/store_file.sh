#!/usr/bin/env bash
# Two runs of the runner on one store file are two launches on one device: each sees the other's writes.
# A store file that is not a database is kept aside, never lost, and the game starts afresh.
set -euo pipefail
sim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
db=$dir/save.db

"$sim" --store "$db" - <<'SIM'
store int "Where's Sheep" 1
store float TempoJogo 12.5
store string LastGameCharacter "Space Sheep"
scene Plovrin
seconds 1
scene "Main Menu"
SIM

"$sim" --store "$db" - <<'SIM'
expect store int "Where's Sheep" 1
expect store float TempoJogo 13.5 0.02
expect store string LastGameCharacter "Space Sheep"
# A float key read as an int reads the int default.
expect store int TempoJogo 0
expect absent "where's sheep"
SIM

printf 'SQLite format 2\0 this is no database at all %.0s' {1..200} > "$db"
rm -f "$db-wal" "$db-shm"
size=$(stat -c %s "$db")
err=$("$sim" --store "$db" - 2>&1 >/dev/null <<'SIM'
expect absent "Where's Sheep"
expect store int HiScore 0
scene Plovrin
expect var PlayerScript.Personagem "Normal Sheep"
store int HiScore 9
SIM
)
[ "$(printf '%s\n' "$err" | grep -c 'kept it as')" = 1 ] || { echo "expected one log line about the kept file, got: $err"; exit 1; }
kept=$(ls "$dir" | grep -E '^save\.db\.unreadable-[0-9]+$')
[ "$(stat -c %s "$dir/$kept")" = "$size" ] || { echo "the kept file changed"; exit 1; }
printf '%s\n' "$err" | grep -q "$kept" || { echo "the log line does not name $kept: $err"; exit 1; }
"$sim" --store "$db" - <<'SIM'
expect store int HiScore 9
SIM
echo "store file ok"
