#!/bin/sh
# Runs clang++ in place of the compiler that CMake names first, for the objects that libFuzzer watches.
shift
exec clang++ -Wno-unknown-warning-option "$@"
