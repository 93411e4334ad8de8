#!/usr/bin/env bash
# One scenario through the native runner and through the wasm runner under Node: the same exit status,
# the same messages and the same final state. A scenario that draws (screenshot) cannot draw in the wasm
# runner, which has no window platform: there the wasm runner must stop with exactly that message.
set -uo pipefail
native=$1 node=$2 wasm=$3 art=$4 script=$5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export PLOVRIN_ART_DIR=$art

"$native" --dump "$script" > "$dir/native.out" 2> "$dir/native.err"
native_rc=$?
"$node" "$wasm" --dump "$script" > "$dir/wasm.out" 2> "$dir/wasm.err"
wasm_rc=$?

if grep -qE '^[[:space:]]*screenshot[[:space:]]' "$script"; then
  if [ "$wasm_rc" -eq 0 ] || ! grep -q "built without the window platform, so it cannot draw" "$dir/wasm.err"; then
    echo "a drawing scenario must stop in the wasm runner for want of a window (status $wasm_rc):"
    cat "$dir/wasm.err"
    exit 1
  fi
  echo "draws: stops as expected in the wasm runner; native status $native_rc"
  exit 0
fi

status=0
if [ "$native_rc" -ne "$wasm_rc" ]; then
  echo "exit status: native $native_rc, wasm $wasm_rc"
  status=1
fi
if ! diff -u "$dir/native.err" "$dir/wasm.err" > "$dir/err.diff"; then
  echo "messages differ:"; head -40 "$dir/err.diff" | cut -c1-300; status=1
fi
if ! diff -u "$dir/native.out" "$dir/wasm.out" > "$dir/out.diff"; then
  echo "final state differs:"; head -60 "$dir/out.diff"; status=1
fi
[ "$status" -eq 0 ] && echo "same result (status $native_rc, $(wc -c < "$dir/native.out") bytes of state)"
exit "$status"
