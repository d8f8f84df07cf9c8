#!/usr/bin/env bash
# Builds the unit tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them (the real
# windows' smoke tests are left out: the display libraries are not ours to check).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${SANITIZE_DIR:-build-sanitize}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" >/dev/null
targets=()
for layer in platform toolkit tools common panel setup player compiler bankedit; do
  [ -d "tests/$layer" ] && targets+=("${layer}_tests")
done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
failed=0
for target in "${targets[@]}"; do
  if ! "$build/tests/$target" --gtest_brief=1; then
    echo "sanitized $target failed"
    failed=1
  fi
done
exit "$failed"
