# brindlecove_library(TARGET EXPORT_NAME NAME EXPORT_HEADER PATH)
#
# Makes TARGET one of the installed libraries: exported as brindlecove::NAME (with an alias of
# that name in this tree), its include/ folder installed as public headers, and an export macro
# (TARGET in capitals, then _EXPORT) generated into include/brindlecove/PATH. Symbols are hidden
# unless a public header marks them with that macro, so a shared build exports the public API
# alone; in a static build the macro is empty.
include_guard(GLOBAL)
include(GenerateExportHeader)
include(GNUInstallDirs)

function(brindlecove_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_NAME;EXPORT_HEADER" "")
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/include)
  generate_export_header(${target} EXPORT_FILE_NAME ${generated}/brindlecove/${arg_EXPORT_HEADER})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${arg_EXPORT_NAME}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    # Installed shared libraries find each other beside themselves.
    INSTALL_RPATH "$ORIGIN")
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${generated}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(BUILD_SHARED_LIBS)
    # A symbol that a sibling library forgot to export fails here, not in a user's program.
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
  add_library(brindlecove::${arg_EXPORT_NAME} ALIAS ${target})

  install(TARGETS ${target} EXPORT brindlecoveTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Everything under include/ is public by the layout; internal headers live beside the sources.
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/ ${generated}/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endfunction()

# brindlecove_umbrella(TARGET EXPORT_NAME NAME LIBRARIES...): an installed INTERFACE target that
# brings the given libraries.
function(brindlecove_umbrella target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_NAME" "LIBRARIES")
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${arg_LIBRARIES})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${arg_EXPORT_NAME})
  add_library(brindlecove::${arg_EXPORT_NAME} ALIAS ${target})
  install(TARGETS ${target} EXPORT brindlecoveTargets)
endfunction()
