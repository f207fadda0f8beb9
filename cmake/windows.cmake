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
