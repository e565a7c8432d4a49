#!/usr/bin/env bash
# Runs a command from an empty folder, and fails when the command leaves anything in it.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
"$@"
left=$(ls -A)
if [[ -n $left ]]; then
    echo "FAILED: left in the folder that it was run from: $left"
    exit 1
fi
