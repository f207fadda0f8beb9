#!/usr/bin/env bash
# The layer guard (tests/layers_test.sh) on copies of src/ with one fault put in each, against
# the graph CMake was given: an include of a layer not depended on, one reached only upwards,
# and a folder that is no layer each fail it; an include of a layer beneath, through another
# layer, passes. usage: layer_guard_test.sh TOP GRAPH [FOREIGN]
set -euo pipefail
top=$1
graph=$2
foreign=${3:-}
source "$top/tests/script_test_support.sh"

# Runs the guard on a fresh copy of src/ after the command in $1 (run in the copy's folder);
# prints what it said; returns its status.
guarded() {
  rm -rf "$work/src"
  cp -r "$top/src" "$work/src"
  (cd "$work/src" && eval "$1")
  "$top/tests/layers_test.sh" "$work/src" "$graph" "$foreign"
}

guarded ":" >/dev/null || fail "the guard refuses the tree as it is"

# Each case: the change, then what the guard must say.
cases=(
  'echo "#include \"terminal/terminal_session.h\"" >>report/report.h'
  'report/report.h includes terminal/, a layer that report does not depend on'
  'echo "#include \"driver/run.h\"" >>lint/lint_file.cpp'
  'lint/lint_file.cpp includes driver/, a layer that lint does not depend on'
  'echo "#include \"checks/line.h\"" >>hostcfg/host_board_list.h'
  'hostcfg/host_board_list.h includes checks/, a layer that hostcfg does not depend on'
  'echo "#include \"files/byte_stream.h\"" >>screen/screen.h'
  'screen/screen.h includes files/, a layer that screen does not depend on'
  'mkdir extra && touch extra/extra.h'
  'src/extra: a folder that is no layer'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  if said=$(guarded "${cases[i]}"); then
    fail "the guard passes after: ${cases[i]}"
  fi
  [[ $said == "${cases[i + 1]}" ]] || fail "after ${cases[i]} the guard says: $said"
done

# run reaches files through checks: an include two layers down is allowed.
guarded 'echo "#include \"files/byte_stream.h\"" >>run/line_loop.h' >/dev/null ||
  fail "the guard refuses an include of a layer reached through another"
echo "the layer guard holds"
