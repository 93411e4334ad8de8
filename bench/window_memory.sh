#!/usr/bin/env bash
# Resident memory of the game in a real window (under Xvfb) while a scripted player clicks about, hops and
# presses Back for SECONDS (default ten minutes). Prints the largest resident set seen while playing and the
# process's peak (which includes the moment the sprite atlas is decoded at launch).
#   window_memory.sh PLOVRIN [SECONDS]
set -uo pipefail
bin=$1
secs=${2:-600}
dir=$(mktemp -d)
display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
export DISPLAY=$display
sleep 1
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$bin" --store "$dir/save.db" --window 1280x720 >"$dir/log" 2>&1 &
pid=$!
sleep 8  # the launch and the splash
end=$((SECONDS + secs))
playing=0
while [ $SECONDS -lt $end ] && kill -0 $pid 2>/dev/null; do
    xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 720)) click 1 2>/dev/null
    [ $((RANDOM % 10)) = 0 ] && xdotool key Escape 2>/dev/null
    [ $((RANDOM % 3)) = 0 ] && xdotool key space 2>/dev/null
    rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status 2>/dev/null)
    [ -n "$rss" ] && [ "$rss" -gt "$playing" ] && playing=$rss
    sleep 0.3
done
peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status 2>/dev/null)
kill -0 $pid 2>/dev/null || { echo "the game ended during the session"; cat "$dir/log"; exit 1; }
kill -TERM $pid; wait $pid 2>/dev/null
echo "window, ${secs} s: largest resident set while playing $((playing / 1024)) MB; process peak $((${peak:-0} / 1024)) MB"
