# The Windows build (cross-compiled with cmake/mingw-w64-x86_64.cmake): what the Linux build
# finds as Debian packages comes here from sources made for any target, and the test programs
# run under wine64. Included by the top CMakeLists.txt before any target is made.

# nlohmann-json is header-only: its headers alone, copied so that no Linux header folder ever
# reaches the Windows compiler's include path.
set(ZOVIDA_JSON_HEADERS /usr/include/nlohmann CACHE PATH "nlohmann-json's header folder")
file(COPY ${ZOVIDA_JSON_HEADERS} DESTINATION ${CMAKE_BINARY_DIR}/json-include)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/json-include)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# Every program and test runs under wine64, in a prefix of the build's own (scripts/windows.sh
# makes it before the build; else the first start does), with wine's own messages silenced.
find_program(ZOVIDA_WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
set(ZOVIDA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_COMMAND} -E env WINEPREFIX=${ZOVIDA_WINEPREFIX} WINEDEBUG=-all ${ZOVIDA_WINE64})
# Paths given to the programs under wine: the host's root is wine's drive Z:.
set(ZOVIDA_PROGRAM_PATH_PREFIX "Z:")

# Tests left out of the Windows test program, by file, for what they need of a POSIX host: every
# test whose source uses a POSIX header or call (a shell through files/shell_test_support.h,
# unistd.h, sys/*.h, fork, setenv, open_memstream...), all of tests/e2e/ (the terminal's, in
# tmux), and the files named here, each for its reason. A new test that needs POSIX in another
# way joins this list.
set(ZOVIDA_TESTS_NEEDING_POSIX_NAMES
  cp437                                           # iconv
  area_table lint_message number_item             # numbers beyond a 32-bit long
  identity_keywords big_input changing_files_run  # the POSIX file system on a real folder
  path_from_start                                 # "/" paths
  never_writes)                                   # strace
list(JOIN ZOVIDA_TESTS_NEEDING_POSIX_NAMES "|" ZOVIDA_TESTS_NEEDING_POSIX)
set(ZOVIDA_TESTS_NEEDING_POSIX "/tests/e2e/|/(${ZOVIDA_TESTS_NEEDING_POSIX})_test\\.cpp$")
set(ZOVIDA_POSIX_USES [[shell_test_support\.h|#include <(unistd|grp|pwd|poll|dirent|termios|spawn|sys/[a-z_]+)\.h>|(^|[^a-z_])(fork|setenv|unsetenv|open_memstream|fmemopen|popen|mkfifo)\(|posix_file_system\.h]])

# Removes from the list in variable the tests that need a POSIX host.
function(zovida_drop_posix_tests variable)
  set(kept)
  foreach(source IN LISTS ${variable})
    file(STRINGS ${source} posix REGEX "${ZOVIDA_POSIX_USES}")
    if(NOT posix AND NOT source MATCHES "${ZOVIDA_TESTS_NEEDING_POSIX}")
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${variable} ${kept} PARENT_SCOPE)
endfunction()
