# Sourced by the tests that run a Windows program under wine, each called as
#   TEST.sh PROGRAM_EXE SAMPLE_BOARD_FOLDER WINE64 WINEPREFIX
# It sets program, board and wine, quiets wine, and enters a copy of the sample board in the
# scratch folder $work.
source "$(dirname "${BASH_SOURCE[0]}")/script_test_support.sh"
program=$1 board=$2 wine=$3
export WINEPREFIX=$4 WINEDEBUG=-all
cp -r "$board" "$work/bbs"
cd "$work/bbs"
