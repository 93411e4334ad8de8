#!/usr/bin/env bash
# The game in a real window (under Xvfb): the splash hands over to the menu, a click starts a run, the space
# bar hops, the run ends on the game-over screen and "Home" goes back to the menu. The session is recorded, and
# the scenario runner replays the recording to the same place and the same stored score.
#   window_session.sh PLOVRIN PLOVRIN_SIM
set -uo pipefail
game=$1
sim=$2
. "$(dirname "$0")/xvfb.sh" xdotool sqlite3
# A player past the first runs: a death ends the run on the game-over screen.
"$sim" --store "$dir/start.db" - <<'SIM'
store int baby_steps 1
store int Tutorial2 1
store int Tutorial3 1
SIM
cp "$dir/start.db" "$dir/save.db"
SDL_AUDIODRIVER=dummy "$game" --store "$dir/save.db" --record "$dir/session.sim" --window 1280x720 >"$dir/log" 2>&1 &
game_pid=$!
# The recording marks each scene the game enters; the steps wait for those marks, not for fixed times, so a
# busy machine only makes the session longer.
until_scene() {  # scene, how many times it must have been entered, seconds at most
    local end=$((SECONDS + $3))
    local n
    while n=$(grep -c "^# scene $1\$" "$dir/session.sim" 2>/dev/null); [ "${n:-0}" -lt "$2" ]; do
        [ $SECONDS -lt $end ] || {
            echo "the window never reached \"$1\" (entered $2 times); its recording:"
            cat "$dir/session.sim" "$dir/log"
            kill "$game_pid"
            exit 1
        }
        sleep 0.2
    done
}
until_scene "Main Menu" 1 60              # the splash plays and hands over to the menu
sleep 1
xdotool mousemove 640 360 click 1         # a touch no button takes starts a run
until_scene Plovrin 1 30
sleep 1
for _ in 1 2 3; do xdotool key space; sleep 0.6; done
until_scene gameover 1 90                 # the sheep walks off its lane; the run ends on the game-over screen
sleep 2
xdotool mousemove 352 72 click 1          # "Home", top left: back to the menu
until_scene "Main Menu" 2 30
sleep 1
kill -TERM "$game_pid"                    # the window closes the way the system closes it
wait "$game_pid"
status=$?
if [ "$status" != 0 ]; then echo "the game ended with status $status"; cat "$dir/log"; exit 1; fi
grep -q '^down ' "$dir/session.sim" || { echo "no touch was recorded"; exit 1; }
# The replay must end where the window ended, with the score the window stored.
score=$(sqlite3 "$dir/save.db" "SELECT value FROM store WHERE key = 'Score'")
[ -n "$score" ] || { echo "the window stored no score: the run never ended"; exit 1; }
{ cat "$dir/session.sim"; echo 'expect scene "Main Menu"'; echo "expect store int Score $score"; } > "$dir/replay.sim"
if ! "$sim" --store "$dir/start.db" "$dir/replay.sim"; then
    echo "the replay did not go from the run through the game-over screen back to the menu"; exit 1
fi
echo "window session: menu, run, game over, menu; $(grep -c '' "$dir/session.sim") recorded lines replayed"
