#!/usr/bin/env bash
# Two launches on one save at the same time: the second one says the save is in use, plays without saving
# and exits non-zero once it had something to save; nothing it does reaches the file, and everything the
# first one writes does. Once the first one is gone the save is free again.
#   two_windows.sh PLOVRIN_SIM
set -euo pipefail
sim=$1
dir=$(mktemp -d)
trap 'kill -KILL "${first:-0}" 2>/dev/null || true; rm -rf "$dir"' EXIT
db=$dir/save.db

"$sim" --store "$db" - <<<"store int Carteira 500"
# The first window: earns 10, then plays on for a long while.
{
    echo "scene Plovrin"
    echo "frames 1"
    echo "invoke HUDManager UpdateCarteira"
    for _ in $(seq 1 100); do echo "seconds 3600"; done
} > "$dir/first.sim"
: > "$dir/writes.log"
"$sim" --store "$db" --write-log "$dir/writes.log" "$dir/first.sim" >/dev/null 2>&1 &
first=$!
for _ in $(seq 1 500); do grep -q "Carteira 510" "$dir/writes.log" && break; sleep 0.01; done
grep -q "Carteira 510" "$dir/writes.log" || { echo "the first window never earned"; exit 1; }

# The second window sees the save as it is, earns 200 and spends 100 in its own copy.
set +e
err=$("$sim" --store "$db" - 2>&1 >/dev/null <<'SIM'
expect store int Carteira 510
store int Carteira 710
store int Carteira 610
expect store int Carteira 610
SIM
)
status=$?
set -e
[ "$status" = 3 ] || { echo "the second window should exit 3 after writes it could not keep, got $status: $err"; exit 1; }
[[ "$err" == *"in use by another window"* ]] || { echo "the second window must say the save is in use: $err"; exit 1; }
[ "$(printf '%s\n' "$err" | grep -c 'in use by another window')" = 1 ] || { echo "said more than once: $err"; exit 1; }

kill -KILL "$first"
wait "$first" 2>/dev/null || true
"$sim" --store "$db" - <<<"expect store int Carteira 510" || { echo "the second window's writes reached the save"; exit 1; }
# The save is free again: a launch now writes it.
"$sim" --store "$db" - <<<"store int Carteira 520"
"$sim" --store "$db" - <<<"expect store int Carteira 520"
echo "two windows ok"
