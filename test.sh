#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer) and, where clang is present, a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
status=0
summary=()

run_suite() {  # name, build dir, cmake options...
  local name=$1 dir=$2
  shift 2
  echo "== $name: configure and build ($dir)"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $name: tests"
  if (cd "$dir" && QT_QPA_PLATFORM=offscreen \
      LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
      ctest --output-on-failure -j "$jobs"); then
    summary+=("$name: all tests passed")
  else
    summary+=("$name: FAILURES")
    status=1
  fi
}

run_suite "release" build -DCMAKE_BUILD_TYPE=Release
run_suite "sanitizers" build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_WITH_BENCH=OFF

if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzzing: build"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORVANE_FUZZ=ON -DQUORVANE_WITH_QT=OFF -DQUORVANE_WITH_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_equation
  mkdir -p build-fuzz/corpus
  echo "== fuzzing: equation check, compiler, evaluator and classification for ${FUZZ_SECONDS:-60} s"
  if build-fuzz/fuzz/fuzz_equation -max_total_time="${FUZZ_SECONDS:-60}" -max_len=512 \
      -print_final_stats=1 build-fuzz/corpus fuzz/seeds >build-fuzz/fuzz.log 2>&1; then
    summary+=("fuzzing: no crash in ${FUZZ_SECONDS:-60} s ($(grep -o 'stat::number_of_executed_units: *[0-9]*' build-fuzz/fuzz.log | grep -o '[0-9]*$' || echo '?') inputs)")
  else
    tail -n 40 build-fuzz/fuzz.log
    summary+=("fuzzing: CRASH (see build-fuzz/fuzz.log)")
    status=1
  fi
else
  summary+=("fuzzing: skipped (no clang)")
fi

echo
echo "== Summary"
printf '%s\n' "${summary[@]}"
exit $status
