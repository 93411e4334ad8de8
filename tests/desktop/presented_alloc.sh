#!/usr/bin/env bash
# Runs presented_alloc in a real window under Xvfb with sound on (SDL's dummy audio driver, which opens and
# plays audio as a device would): heap allocations of presented frames in a run, by the library that made them.
#   presented_alloc.sh PRESENTED_ALLOC [FRAMES]
set -uo pipefail
program=$1
frames=${2:-600}
set --
. "$(dirname "$0")/xvfb.sh"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" "$frames"
