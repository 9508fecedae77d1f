#!/usr/bin/env bash
# Builds one fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs it on its seed corpus.
#
#   scripts/fuzz.sh <target> [seconds]     (default: 60 seconds)
#
# New inputs go to build-fuzz/corpus/<target>, never into the source tree;
# a crashing input is written to build-fuzz/ as crash-<hash>.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh <target> [seconds]}"
seconds="${2:-60}"
build="$here/build-fuzz"

# The seed corpus is the corpus/ folder beside the CMakeLists.txt that
# declares the target.
declaration="$(grep -lE "orvane_add_fuzzer\([[:space:]]*${target}([[:space:]]|\)|$)" "$here"/fuzz/*/CMakeLists.txt | head -n 1 || true)"
if [[ -z "$declaration" ]]; then
  echo "fuzz.sh: no fuzz target named $target under fuzz/" >&2
  exit 2
fi
seeds="$(dirname "$declaration")/corpus"

# Every library is compiled with coverage instrumentation (fuzzer-no-link), so
# that libFuzzer is guided by the code under test, not only by the entry point.
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja \
  -DORVANE_FUZZ=ON -DORVANE_ASAN=ON \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" --target "$target"

work="$build/corpus/$target"
mkdir -p "$work"
cd "$build"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
"$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 "$work" "$seeds"
