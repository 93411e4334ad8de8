#!/usr/bin/env bash
# The game in a real window (under Xvfb) with sound on, as a player runs it: the CPU it takes over ten seconds
# of each of four screens: the still main menu, a run with the figure standing at its start line while the
# traffic drives, the still "Continue?" offer after a death, and a still rewarded house ad once its reward is
# earned. Prints each as a share of one core.
#   window_cpu.sh PLOVRIN PLOVRIN_SIM [WxH]
# The offer comes only to a run past 40 points: the script sets the run's points to 45 through gdb (the build's
# debug information names them), then lets the figure die. SDL_AUDIODRIVER picks the audio driver (default dummy).
set -uo pipefail
game=$1
sim=$2
size=${3:-1280x720}
w=${size%x*}
h=${size#*x}
driver=${SDL_AUDIODRIVER:-dummy}
XVFB_SCREEN=$size
. "$(dirname "$0")/../tests/desktop/xvfb.sh" xdotool gdb
# A player past the first runs, so a death brings the offer rather than the first runs' restart.
"$sim" --store "$dir/save.db" - >/dev/null <<'SIM'
store int baby_steps 1
store int Tutorial2 1
store int Tutorial3 1
SIM
SDL_AUDIODRIVER=$driver "$game" --verbose --store "$dir/save.db" --window "$size" --ad-fill 1 --ad-delay 0 >"$dir/log" 2>&1 &
pid=$!
cleanup='kill $pid 2>/dev/null'
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' /proc/$pid/stat 2>/dev/null; }
measure() {  # what, for ten seconds
    local t0 t1
    t0=$(ticks); sleep 10; t1=$(ticks)
    [ -n "$t1" ] || { echo "the game ended"; cat "$dir/log"; exit 1; }
    echo "  $1: $(( (t1 - t0) * 1000 / (10 * hz) / 10 )).$(( (t1 - t0) * 1000 / (10 * hz) % 10 )) % of one core"
}
echo "window $size under Xvfb, sound on (SDL audio driver $driver), ten seconds each:"
sleep 8  # the launch and the splash, then the menu stands still
grep -q "playing silent" "$dir/log" && { echo "the game found no audio device (driver $driver):"; cat "$dir/log"; exit 1; }
measure "still main menu"
xdotool mousemove $((w / 2)) $((h / 2)) click 1  # a touch no button takes starts a run
sleep 2
measure "a run, standing at the start line"
gdb -p $pid -batch -ex 'set var gSharedVariables.HUDManager.Points = 45' >/dev/null 2>&1 || { echo "gdb could not set the points"; exit 1; }
for _ in 1 2 3; do xdotool key space; sleep 0.6; done
sleep 12  # the figure walks off its lane, its death plays, the offer stands
measure "still \"Continue?\" offer"
xdotool mousemove $((w / 2)) $((h / 2 + 101)) click 1  # the video button, 1.4 units under the middle
sleep 7  # the five seconds of the video's countdown
measure "still rewarded house ad, its reward earned"
