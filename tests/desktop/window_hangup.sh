#!/usr/bin/env bash
# The real window (under Xvfb) against what a desktop does to it: a window dragged to tens of thousands of
# pixels stays drawable (its size is capped), a second window on the same save plays without saving and
# says so once, SIGHUP closes the game as SIGTERM does (the save closed cleanly, its -wal folded in and gone),
# options that are not numbers are refused, and with no display the game says so and leaves the save alone.
#   window_hangup.sh PLOVRIN PLOVRIN_SIM
set -uo pipefail
game=$1
sim=$2
cleanup='kill ${first:-} ${second:-} 2>/dev/null'  # never "kill 0": that ends the caller's whole group
. "$(dirname "$0")/xvfb.sh" xdotool
export SDL_AUDIODRIVER=dummy
fail() { echo "$1"; cat "$dir"/*.log 2>/dev/null; exit 1; }
# Waits up to $1 seconds for the command after it to succeed; a busy machine only makes the wait longer.
wait_for() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

# A bad option is status 2 before any window opens; one taken by mistake would play on until the timeout.
for bad in "--ad-fill nan" "--ad-delay nan" "--ad-fill inf" "--window 40000x40000" "--ad-delay 0x10" "--ad-fill 0x1"; do
    # shellcheck disable=SC2086
    timeout 20 "$game" $bad --store "$dir/unused.db" >"$dir/opt.log" 2>&1
    [ $? = 2 ] || fail "$bad was not refused"
done
grep -q "decimal number" "$dir/opt.log" || fail "--ad-fill 0x1 was not refused as a decimal number"
"$game" --store '' >"$dir/opt.log" 2>&1 && fail "--store '' was accepted"
# A record file the game could not write is refused before the window opens: empty, a folder, a missing folder.
for row in "|file name is empty" "$dir|cannot be opened for writing" "$dir/none/session.sim|cannot be opened for writing"; do
    timeout 20 "$game" --record "${row%%|*}" --store "$dir/unused.db" >"$dir/opt.log" 2>&1
    [ $? = 2 ] && grep -q "${row#*|}" "$dir/opt.log" || fail "--record '${row%%|*}' was not refused: $(cat "$dir/opt.log")"
done
ln -s /dev/null "$dir/null.db"
"$game" --store "$dir/null.db" >"$dir/opt.log" 2>&1
[ $? = 2 ] && grep -q "not a regular file" "$dir/opt.log" || fail "a save linked to /dev/null was not refused"
# No display: one sentence and status 1 before the save is opened, so no invisible game holds it.
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$game" --store "$dir/nodisplay.db" >"$dir/opt.log" 2>&1
status=$?
[ "$status" = 1 ] && [ "$(wc -l <"$dir/opt.log")" = 1 ] && grep -q "no display" "$dir/opt.log" ||
    fail "without a display: status $status, '$(cat "$dir/opt.log")'"
[ ! -e "$dir/nodisplay.db" ] || fail "without a display the save was opened"
rm -f "$dir/opt.log"

"$sim" --store "$dir/save.db" - <<<"store int Carteira 250"
"$game" --store "$dir/save.db" --window 640x360 >"$dir/first.log" 2>&1 &
first=$!
wait_for 30 test -e "$dir/save.db-wal" || fail "the first window has no -wal open"

# A second window on the same save: it says on the terminal that it does not save, once, with or without
# --verbose (its log shows the game's other lines).
"$game" --verbose --store "$dir/save.db" --window 640x360 >"$dir/second.log" 2>&1 &
second=$!
wait_for 30 grep -q "in use by another window" "$dir/second.log" || fail "the second window did not say the save is in use"
[ "$(grep -c "in use by another window" "$dir/second.log")" = 1 ] || fail "the second window said it more than once"
kill -TERM "$second"
wait "$second" || fail "the second window did not close cleanly"

# Dragged huge: the window is capped and the game draws on.
wid=$(xdotool search --pid "$first" 2>/dev/null | head -1)
[ -n "$wid" ] || fail "no window for the game"
xdotool windowsize "$wid" 40000 40000
sleep 2
kill -0 "$first" 2>/dev/null || fail "the game died when its window grew huge"

kill -HUP "$first"
wait "$first"
status=$?
[ "$status" = 0 ] || fail "SIGHUP ended the game with status $status"
[ ! -e "$dir/save.db-wal" ] || fail "the -wal was left behind: the save was not closed"
"$sim" --store "$dir/save.db" - <<<"expect store int Carteira 250" || fail "the save lost the wallet"
echo "window: huge resize, second window, SIGHUP and bad options all handled"
