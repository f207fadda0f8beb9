# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread and GoogleTest need). Everything is linked statically, so the programs need no
# DLL beside them. Test programs run under wine64 (see cmake/windows.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZOVIDA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZOVIDA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZOVIDA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZOVIDA_MINGW_PREFIX}-windres)

# Headers and libraries come from the mingw-w64 tree only, never from the Linux host's.
set(CMAKE_FIND_ROOT_PATH /usr/${ZOVIDA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
