# Installing and packaging: the programs in bin/, a gzipped man page for each in section 1, the
# sample board folder under share/zovida/, the guide, a bash completion, and a Debian package built by CPack from the same
# install rules. Included at the end of the top CMakeLists.txt, so every target is known here.
include(GNUInstallDirs)

# The lint is a second program that may not be part of every tree; it is installed when it is.
set(ZOVIDA_PROGRAMS zedoruru)
if(TARGET zedoruru-lint)
  list(APPEND ZOVIDA_PROGRAMS zedoruru-lint)
endif()

install(TARGETS ${ZOVIDA_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY examples/bbs DESTINATION ${CMAKE_INSTALL_DATADIR}/zovida)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# One bash completion script for both programs, under each one's name, as bash-completion loads
# a program's completion by its name.
foreach(program IN LISTS ZOVIDA_PROGRAMS)
  install(FILES completion/zovida.bash RENAME ${program}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endforeach()

# Man pages and the changelog are installed compressed, as Debian wants them; -n keeps the
# archive free of the build time, so the package is the same on every build.
find_program(ZOVIDA_GZIP gzip REQUIRED)
set(ZOVIDA_COMPRESSED)
# Adds SOURCE, gzipped, as build/NAME.gz to ZOVIDA_COMPRESSED and returns that path in OUT.
function(zovida_compress source name out)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${ZOVIDA_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  set(ZOVIDA_COMPRESSED ${ZOVIDA_COMPRESSED} ${copy}.gz PARENT_SCOPE)
  set(${out} ${copy}.gz PARENT_SCOPE)
endfunction()

foreach(program IN LISTS ZOVIDA_PROGRAMS)
  zovida_compress(${CMAKE_CURRENT_SOURCE_DIR}/man/${program}.1 man/${program}.1 page)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
zovida_compress(${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/changelog doc/changelog changelog)
add_custom_target(zovida_compressed ALL DEPENDS ${ZOVIDA_COMPRESSED})

# The copyright file in Debian's machine-readable format, with the holder and the licence text
# taken from LICENSE, so that there is one copy of each.
set(ZOVIDA_MAINTAINER "ZOVIDA developers <maintainers@zovida.org>")
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ZOVIDA_LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${ZOVIDA_LICENSE}")
set(ZOVIDA_COPYRIGHT ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*\n(Permission )" "\\1" ZOVIDA_LICENSE_TEXT "${ZOVIDA_LICENSE}")
string(STRIP "${ZOVIDA_LICENSE_TEXT}" ZOVIDA_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" ZOVIDA_LICENSE_TEXT "${ZOVIDA_LICENSE_TEXT}")
string(REPLACE "\n" "\n " ZOVIDA_LICENSE_TEXT " ${ZOVIDA_LICENSE_TEXT}")
configure_file(cmake/debian/copyright.in doc/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright ${changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zovida)
set(CPACK_PACKAGE_VENDOR "ZOVIDA developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "checker for the control file of the ZIB mail door")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZOVIDA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Keeps a removed package known to dpkg, so that a purge after a remove succeeds (see the script).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/cmake/debian/postrm)
# The long description; CPack puts the summary above it and indents it as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "zedoruru checks the control file of the ZIB mail door, a QWK offline-mail
door for the VELM bulletin-board host. It reads the host's CONFIG.CTL for the
names of its message boards, then reads the door's control file line by line
and shows every problem as a framed report on an 80x25 text screen, asking
whether to go on. It never writes a file.

zedoruru-lint checks the same files without a screen and prints its findings
as compiler-style lines, JSON or a terminal view, for scripts, CI and editors.

A sample board folder is installed in /usr/share/zovida/bbs.")
include(CPack)

if(BUILD_TESTING)
  add_test(NAME install_tree COMMAND
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/install_test.sh ${CMAKE_BINARY_DIR} ${ZOVIDA_PROGRAMS})
  file(GLOB ZOVIDA_MAN_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/man/*.1)
  add_test(NAME man_pages
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/man_pages_test.sh ${ZOVIDA_MAN_SOURCES})
  if(TARGET zedoruru-lint)
    add_test(NAME man_examples COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/man_examples_test.sh
      ${CMAKE_CURRENT_SOURCE_DIR} $<TARGET_FILE_DIR:zedoruru> ${ZOVIDA_MAN_SOURCES})
    add_test(NAME bash_completion COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/completion_test.sh
      ${CMAKE_CURRENT_SOURCE_DIR}/completion/zovida.bash $<TARGET_FILE:zedoruru-lint>)
  endif()
  add_test(NAME debian_package COMMAND
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/debian_package_test.sh ${CMAKE_BINARY_DIR} ${ZOVIDA_PROGRAMS})
endif()
