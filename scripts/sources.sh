#!/usr/bin/env bash
# Lists every C++ file of the project.
cd "$(dirname "$0")/.." && find src tools tests benchmarks -name '*.h' -o -name '*.cpp' | sort
