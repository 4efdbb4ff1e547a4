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

run_suite "release" build -DCMAKE_BUILD_TYPE=Release -DQUORVANE_WERROR=ON
run_suite "sanitizers" build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_WITH_BENCH=OFF

if command -v clang++ >/dev/null 2>&1; then
  # The fuzz targets, each with the longest input it takes. FUZZ_SECONDS (60) is shared among them, at
  # least 10 s each. A new target is one word here and one line in fuzz/CMakeLists.txt.
  fuzz_targets=(equation:512 saved_grid:1100 records:92266 list_file:8192 saved_game:1100 old_records:35377
                old_list_file:8192 tracker_record:1100)
  fuzz_each=$(( ${FUZZ_SECONDS:-60} / ${#fuzz_targets[@]} ))
  if (( fuzz_each < 10 )); then fuzz_each=10; fi
  fuzz_programs=()
  for entry in "${fuzz_targets[@]}"; do fuzz_programs+=("fuzz_${entry%%:*}"); done
  echo "== fuzzing: build"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORVANE_FUZZ=ON -DQUORVANE_WITH_QT=OFF -DQUORVANE_WITH_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target "${fuzz_programs[@]}"
  for entry in "${fuzz_targets[@]}"; do
    name=${entry%%:*}
    log=build-fuzz/fuzz-$name.log
    mkdir -p "build-fuzz/corpora/$name"
    echo "== fuzzing: $name for $fuzz_each s"
    if "build-fuzz/fuzz/fuzz_$name" -max_total_time="$fuzz_each" -max_len="${entry##*:}" -timeout=10 \
        -artifact_prefix=build-fuzz/ -print_final_stats=1 "build-fuzz/corpora/$name" "fuzz/seeds/$name" \
        >"$log" 2>&1; then
      summary+=("fuzzing $name: no crash in $fuzz_each s ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?') inputs)")
    else
      tail -n 40 "$log"
      summary+=("fuzzing $name: CRASH (see $log)")
      status=1
    fi
  done
else
  summary+=("fuzzing: skipped (no clang)")
fi

echo
echo "== Summary"
printf '%s\n' "${summary[@]}"
exit $status
