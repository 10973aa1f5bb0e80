# What `cmake --install` adds beside the libraries and headers: the CMake package (config, version
# and exported targets), a pkg-config file, the demo's skin pictures and font as a starting skin,
# and the documentation.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(BRINDLECOVE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/brindlecove)
set(BRINDLECOVE_INSTALL_GFXDIR ${CMAKE_INSTALL_DATADIR}/brindlecove/gfx)
# Static libraries leave SDL2, epoxy, libpng, FreeType, HarfBuzz and ICU to the program's link;
# shared ones carry them.
set(BRINDLECOVE_LINK_DEPENDENCIES ON)
if(BUILD_SHARED_LIBS)
  set(BRINDLECOVE_LINK_DEPENDENCIES OFF)
endif()

install(EXPORT brindlecoveTargets NAMESPACE brindlecove::
  DESTINATION ${BRINDLECOVE_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/brindlecoveConfig.cmake.in
  ${PROJECT_BINARY_DIR}/brindlecoveConfig.cmake
  INSTALL_DESTINATION ${BRINDLECOVE_INSTALL_CMAKEDIR}
  PATH_VARS BRINDLECOVE_INSTALL_GFXDIR)
# 0.x: a new minor version may change the API.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/brindlecoveConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/brindlecoveConfig.cmake
  ${PROJECT_BINARY_DIR}/brindlecoveConfigVersion.cmake
  DESTINATION ${BRINDLECOVE_INSTALL_CMAKEDIR})

# The prefix is found from the .pc file's own place, so an install moved elsewhere still works.
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH BRINDLECOVE_PC_TO_PREFIX /${pkgconfig_dir} /)
string(REGEX REPLACE "/$" "" BRINDLECOVE_PC_TO_PREFIX "${BRINDLECOVE_PC_TO_PREFIX}")
if(BRINDLECOVE_LINK_DEPENDENCIES)
  set(BRINDLECOVE_PC_REQUIRES "Requires:")
else()
  set(BRINDLECOVE_PC_REQUIRES "Requires.private:")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/brindlecove.pc.in ${PROJECT_BINARY_DIR}/brindlecove.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/brindlecove.pc DESTINATION ${pkgconfig_dir})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/gfx/ DESTINATION ${BRINDLECOVE_INSTALL_GFXDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/guide.md
  ${PROJECT_SOURCE_DIR}/docs/api.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
