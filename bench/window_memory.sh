#!/usr/bin/env bash
# The game in a real window (under Xvfb) with sound on, as a player runs it: the CPU it takes on the still
# main menu, then resident memory and CPU while a scripted player clicks about, hops and presses Back for
# SECONDS (default ten minutes). Prints the audio driver, the largest resident set seen while playing and what
# it was made of (anonymous pages: the heap and the baked sprites; pages of files: the program, its libraries,
# the sounds and the atlas; shared memory: the window's framebuffer), the process's peak (launch included) and
# the CPU time as a share of one core.
#   window_memory.sh PLOVRIN [SECONDS]
# SDL_AUDIODRIVER picks the audio driver (default: dummy, which opens and plays audio as a device would).
set -uo pipefail
bin=$1
secs=${2:-600}
driver=${SDL_AUDIODRIVER:-dummy}
# The same virtual screen and scratch folder as the window tests.
. "$(dirname "$0")/../tests/desktop/xvfb.sh" xdotool
SDL_AUDIODRIVER=$driver "$bin" --verbose --store "$dir/save.db" --window 1280x720 >"$dir/log" 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' /proc/$pid/stat 2>/dev/null; }
hz=$(getconf CLK_TCK)
sleep 8  # the launch and the splash, then the menu stands still
grep -q "playing silent" "$dir/log" && { echo "the game found no audio device (driver $driver):"; cat "$dir/log"; exit 1; }
t0=$(ticks); sleep 10; t1=$(ticks)
menu=$(( (t1 - t0) * 100 / (10 * hz) ))
end=$((SECONDS + secs))
start=$SECONDS
c0=$(ticks)
playing=0
madeof=
while [ $SECONDS -lt $end ] && kill -0 $pid 2>/dev/null; do
    xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 720)) click 1 2>/dev/null
    [ $((RANDOM % 10)) = 0 ] && xdotool key Escape 2>/dev/null
    [ $((RANDOM % 3)) = 0 ] && xdotool key space 2>/dev/null
    status=$(cat /proc/$pid/status 2>/dev/null)
    rss=$(awk '/^VmRSS/ {print $2}' <<<"$status")
    if [ -n "$rss" ] && [ "$rss" -gt "$playing" ]; then
        playing=$rss
        madeof=$(awk -v names="RssAnon:anonymous RssFile:files RssShmem:shared" '
            BEGIN { n = split(names, pairs, " "); for (i = 1; i <= n; i++) { split(pairs[i], kv, ":"); as[kv[1] ":"] = kv[2] } }
            $1 in as { printf "%s%s %.1f MB", sep, as[$1], $2 / 1024; sep = ", " }' <<<"$status")
    fi
    sleep 0.3
done
c1=$(ticks)
peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status 2>/dev/null)
# Random clicks can reach the quit pop-up's tick: the game then ends with status 0 like a player leaving.
kill -0 $pid 2>/dev/null || {
    wait $pid
    echo "the game ended with status $? after $((SECONDS - start)) s of clicking; largest resident set until then $((playing / 1024)) MB"
    grep -v '^INFO' "$dir/log"
    exit 1
}
kill -TERM $pid; wait $pid 2>/dev/null
play=$(( (c1 - c0) * 100 / ((SECONDS - start) * hz) ))
echo "window 1280x720 under Xvfb, sound on (SDL audio driver $driver), ${secs} s of clicking:"
echo "  largest resident set while playing $((playing / 1024)) MB ($madeof); process peak $((${peak:-0} / 1024)) MB"
echo "  CPU: still main menu ${menu} % of one core; while playing ${play} % of one core"
