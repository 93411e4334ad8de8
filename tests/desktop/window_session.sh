#!/usr/bin/env bash
# The game in a real window (under Xvfb): the splash hands over to the menu, a click starts a run, the space
# bar hops. The session is recorded, and the scenario runner replays the recording into the same run.
#   window_session.sh PLOVRIN PLOVRIN_SIM
set -uo pipefail
game=$1
sim=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool (scripts/setup)"; exit 1; }
dir=$(mktemp -d)
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
export DISPLAY=$display
sleep 1
SDL_AUDIODRIVER=dummy "$game" --store "$dir/save.db" --record "$dir/session.sim" --window 1280x720 >"$dir/log" 2>&1 &
game_pid=$!
sleep 7                                   # the splash plays and hands over to the menu
xdotool mousemove 640 360 click 1         # a touch no button takes starts a run
sleep 3
for _ in 1 2 3; do xdotool key space; sleep 0.6; done
sleep 1
kill -TERM "$game_pid"                    # the window closes the way the system closes it
wait "$game_pid"
status=$?
if [ "$status" != 0 ]; then echo "the game ended with status $status"; cat "$dir/log"; exit 1; fi
grep -q '^down ' "$dir/session.sim" || { echo "no touch was recorded"; exit 1; }
{ cat "$dir/session.sim"; echo 'expect scene Plovrin'; } > "$dir/replay.sim"
if ! "$sim" "$dir/replay.sim"; then
    echo "the replay did not reach the run"; tail -20 "$dir/session.sim"; exit 1
fi
echo "window session: $(grep -c '' "$dir/session.sim") recorded lines replayed into the run"
