# The Windows package: a zip, zovida-<version>-win64.zip, whose one folder holds both programs,
# the README, the LICENSE and the sample board folder bbs\. The programs are linked statically,
# so nothing else is needed beside them. Made by scripts/windows.sh (cpack in build-windows/).
install(TARGETS zedoruru zedoruru-lint RUNTIME DESTINATION .)
install(FILES README.md DESTINATION .)
# The LICENSE comes with the tree's licensing; the zip holds it whenever the tree does.
if(EXISTS ${CMAKE_SOURCE_DIR}/LICENSE)
  install(FILES LICENSE DESTINATION .)
endif()
install(DIRECTORY examples/bbs DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zovida)
set(CPACK_PACKAGE_VENDOR "ZOVIDA developers")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
