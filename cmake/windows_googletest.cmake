# GoogleTest for the Windows build, from Debian's sources, built with the same compiler as the
# code under test (the Linux build uses Debian's prebuilt libraries instead).
set(ZOVIDA_GTEST_SOURCES /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZOVIDA_GTEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# (It names its targets GTest::gtest and GTest::gtest_main itself.)
