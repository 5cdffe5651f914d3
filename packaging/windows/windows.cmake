# Included by the top-level file when building for Windows, before any target: where the
# DLLs of Qt and of the compiler are, and, when built on Linux, Wine to run the build's own
# tool and the tests.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(WORKBENCH_QT_BIN ${qt_core_dll} DIRECTORY)
get_filename_component(WORKBENCH_QT_PREFIX ${WORKBENCH_QT_BIN} DIRECTORY)
set(WORKBENCH_DLL_DIRS ${WORKBENCH_QT_BIN})
foreach(dll libstdc++-6.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(dir ${path} REALPATH)
  get_filename_component(dir ${dir} DIRECTORY)
  list(APPEND WORKBENCH_DLL_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES WORKBENCH_DLL_DIRS)

if(CMAKE_CROSSCOMPILING)
  # Wine sees the Linux root as drive Z:.
  set(WORKBENCH_WINE_PATH "")
  foreach(dir IN LISTS WORKBENCH_DLL_DIRS)
    if(WORKBENCH_WINE_PATH)
      string(APPEND WORKBENCH_WINE_PATH "\;")
    endif()
    string(APPEND WORKBENCH_WINE_PATH "Z:${dir}")
  endforeach()
  string(REPLACE "/" "\\" WORKBENCH_WINE_PATH "${WORKBENCH_WINE_PATH}")
  # Qt's offscreen platform on Windows reads the fonts of one folder, not of its subfolders:
  # the Linux build's fonts, linked into one.
  set(WORKBENCH_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
  file(REMOVE_RECURSE ${WORKBENCH_FONT_DIR})
  file(MAKE_DIRECTORY ${WORKBENCH_FONT_DIR})
  file(GLOB fonts /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf)
  foreach(font IN LISTS fonts)
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${WORKBENCH_FONT_DIR}/${name} SYMBOLIC)
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()
