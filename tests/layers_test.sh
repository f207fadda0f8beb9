#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a layer above its own, or a folder of src/ is
# no layer. usage: layers_test.sh SRC LAYER... (the layers from the bottom up, as CMake has them)
set -euo pipefail
src=$1
shift
declare -A rank
height=0
for layer in "$@"; do
  rank[$layer]=$height
  height=$((height + 1))
done

status=0
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  if [[ -z ${rank[$layer]+set} ]]; then
    echo "src/$layer: a folder that is no layer"
    status=1
    continue
  fi
  while IFS=: read -r file included; do
    if [[ -z ${rank[$included]+set} ]] || ((rank[$included] > rank[$layer])); then
      echo "${file#"$src"/} includes $included/, which is not beneath $layer"
      status=1
    fi
  done < <(grep -o '^#include "[A-Za-z_]*/' "$folder"*.h "$folder"*.cpp 2>/dev/null |
    sed 's|:#include "|:|; s|/$||')
done
exit $status
