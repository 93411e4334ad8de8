# Sourced by the window tests: checks the tools, starts a virtual screen of 1280x720 (or $XVFB_SCREEN, WxH) for
# the game's window and a scratch folder in $dir, both gone when the test exits (more clean-up in $cleanup, if set).
#   . xvfb.sh TOOL...
for tool in Xvfb "$@"; do command -v "$tool" >/dev/null || { echo "needs $tool (scripts/setup)"; exit 1; }; done
# Under the sanitizers, the window's system libraries (X11 and the drivers SDL opens and closes) leave a few
# bytes at exit that no suppression can name; the game's own leaks are checked by every other test.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
dir=$(mktemp -d)
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 "${XVFB_SCREEN:-1280x720}x24" >/dev/null 2>&1 &
xvfb=$!
trap 'eval "${cleanup:-}"; kill $xvfb 2>/dev/null; rm -rf "$dir"' EXIT
export DISPLAY=$display
sleep 1
