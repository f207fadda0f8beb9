# The Windows package: a zip, zovida-<version>-win64.zip, whose one folder holds both programs
# (each with a version resource), the texts a Windows user opens in Notepad (README.txt with
# the Windows part first, LICENSE.txt, CHANGELOG.txt and the manual pages as zedoruru.txt and
# zedoruru-lint.txt: UTF-8 with a byte-order mark and CR LF line ends), the sample board folder
# bbs\ and the lint's sample of every problem, tests\fixtures\lint\, where the README points.
# The programs are linked statically, so nothing else is needed beside them. Made by
# scripts/windows.sh (cpack in build-windows/).
set(CPACK_PACKAGE_VENDOR "ZOVIDA developers")

# The version resource, from the project's version.
enable_language(RC)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE ZOVIDA_LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${ZOVIDA_LICENSE}")
set(ZOVIDA_RC_COPYRIGHT ${CMAKE_MATCH_1})
set(ZOVIDA_RC_VERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
if(PROJECT_VERSION_PATCH)
  set(ZOVIDA_RC_VERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
endif()
set(ZOVIDA_RC_PROGRAMS zedoruru zedoruru-lint)
set(ZOVIDA_RC_DESCRIPTIONS "ZIB control file checker"
    "ZIB control file checker for scripts, CI and editors")
foreach(program description IN ZIP_LISTS ZOVIDA_RC_PROGRAMS ZOVIDA_RC_DESCRIPTIONS)
  set(ZOVIDA_RC_PROGRAM ${program})
  set(ZOVIDA_RC_DESCRIPTION ${description})
  configure_file(cmake/windows_version.rc.in ${program}_version.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/${program}_version.rc)
endforeach()

# The texts, made at build time.
find_program(ZOVIDA_GROFF groff REQUIRED)
set(ZOVIDA_WINDOWS_TEXTS)
# Makes build/text/NAME.txt from SOURCE (cmake/windows_text.cmake); ARGN: its further -D settings.
function(zovida_windows_text source name)
  set(text ${CMAKE_BINARY_DIR}/text/${name}.txt)
  add_custom_command(OUTPUT ${text}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -DOUTPUT=${text} ${ARGN}
            -P ${CMAKE_SOURCE_DIR}/cmake/windows_text.cmake
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/windows_text.cmake
    VERBATIM)
  set(ZOVIDA_WINDOWS_TEXTS ${ZOVIDA_WINDOWS_TEXTS} ${text} PARENT_SCOPE)
endfunction()

zovida_windows_text(${CMAKE_SOURCE_DIR}/README.md README "-DFIRST=## On Windows"
  "-DPOINTER=That is what Windows has of its own. The whole README follows: what the checker is for, the keywords, the screen and its keys, the lint and its formats."
  "-DTITLE=ZOVIDA ${PROJECT_VERSION} for Windows")
zovida_windows_text(${CMAKE_SOURCE_DIR}/LICENSE LICENSE)
if(EXISTS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
  zovida_windows_text(${CMAKE_SOURCE_DIR}/CHANGELOG.md CHANGELOG)
endif()
foreach(program zedoruru zedoruru-lint)
  zovida_windows_text(${CMAKE_SOURCE_DIR}/man/${program}.1 ${program} -DGROFF=${ZOVIDA_GROFF})
endforeach()
add_custom_target(zovida_windows_texts ALL DEPENDS ${ZOVIDA_WINDOWS_TEXTS})

install(TARGETS zedoruru zedoruru-lint RUNTIME DESTINATION .)
install(FILES ${ZOVIDA_WINDOWS_TEXTS} DESTINATION .)
install(DIRECTORY examples/bbs DESTINATION .)
install(DIRECTORY tests/fixtures/lint DESTINATION tests/fixtures)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zovida)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
