#!/usr/bin/env bash
# Kills a process thousands of times in the middle of saving a settings
# file and checks after each kill that the file is the old one or the new
# one, whole (the native test does a few hundred of these kills).
#   scripts/settings-crash.sh [KILLS]     (default 5000)
# Builds the native tests when needed; exits non-zero on the first file
# found cut or mixed.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
KILLS=${1:-5000}
cd "$ROOT"
if [ ! -x build/native/core_tests ]; then
  cmake --preset native > /dev/null
fi
cmake --build --preset native -j2 --target core_tests > /dev/null
start=$(date +%s)
TK_SAVE_KILLS=$KILLS build/native/core_tests \
  --gtest_filter='FileReplace.ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewWhole'
echo "settings-crash: $KILLS kills, every file whole, $(( $(date +%s) - start )) s"
