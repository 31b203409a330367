#!/usr/bin/env bash
# Builds the game (installing missing Debian packages first) and starts it; flags go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec ./build/thrumbo "$@"
