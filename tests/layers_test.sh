#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a layer its own layer does not depend on
# (directly or through the layers beneath), or a folder of src/ is no layer.
# usage: layers_test.sh SRC GRAPH [FOREIGN]
#   GRAPH: the layers as CMake declares them, a line per layer: its name, then the layers its
#          DEPENDS names; FOREIGN: an extended regular expression for files of the other
#          platform, which this build neither compiles nor checks.
set -euo pipefail
src=$1
graph=$2
foreign=${3:-}

declare -A depends
while read -r layer beneath; do
  [[ -n $layer ]] && depends[$layer]=$beneath
done <"$graph"

# The layers a file of $1 may include: itself and all it depends on, on any path.
declare -A allowed
reachable() {
  local -A seen=()
  local todo=("$1") layer next
  while ((${#todo[@]} > 0)); do
    layer=${todo[-1]}
    unset 'todo[-1]'
    [[ -n ${seen[$layer]+set} ]] && continue
    seen[$layer]=1
    for next in ${depends[$layer]-}; do todo+=("$next"); done
  done
  echo "${!seen[@]}"
}
for layer in "${!depends[@]}"; do
  allowed[$layer]=" $(reachable "$layer") "
done

status=0
for folder in "$src"/*/; do
  layer=$(basename "$folder")
  if [[ -z ${depends[$layer]+set} ]]; then
    echo "src/$layer: a folder that is no layer"
    status=1
    continue
  fi
  while IFS=: read -r file included; do
    [[ -n $foreign && $file =~ $foreign ]] && continue
    if [[ ${allowed[$layer]} != *" $included "* ]]; then
      echo "${file#"$src"/} includes $included/, a layer that $layer does not depend on"
      status=1
    fi
  done < <(grep -o '^#include "[A-Za-z_0-9]*/' "$folder"*.h "$folder"*.cpp 2>/dev/null |
    sed 's|:#include "|:|; s|/$||')
done
exit $status
