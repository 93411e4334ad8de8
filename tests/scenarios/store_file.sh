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
"$sim" --store "$db" - <<'SIM'
expect notice none
SIM

# A save another launch holds: the notice says so while this one plays, the terminal says so once, and the
# runner exits 3 because its writes were not kept.
exec 9<"$db"
flock 9
set +e
err=$("$sim" --store "$db" - 2>&1 >/dev/null <<'SIM'
expect store int HiScore 9
expect notice "Progress is not being saved: the save is open in another window"
store int HiScore 10
expect store int HiScore 10
SIM
)
status=$?
set -e
flock -u 9
exec 9<&-
[ "$status" = 3 ] || { echo "a runner whose writes were not kept must exit 3, got $status: $err"; exit 1; }
[[ "$err" == *"in use by another window"* && "$err" == *"1 store write did not reach the file"* ]] ||
    { echo "the terminal must say why nothing was kept: $err"; exit 1; }
"$sim" --store "$db" - <<<"expect store int HiScore 9"

# An empty store name is an error, not the default save.
set +e
err=$("$sim" --store '' - 2>&1 </dev/null)
status=$?
set -e
[ "$status" != 0 ] && [[ "$err" == *"empty"* ]] || { echo "--store '' must be refused: $status $err"; exit 1; }
echo "store file ok"
