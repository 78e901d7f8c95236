# Toolchain of the windows preset: the static Qt for Windows that tools/cross-qt.sh builds. Its
# own toolchain file chains the MinGW-w64 compilers of mingw-w64.cmake. tools/windows.sh passes
# the Qt's prefix in TAXELWERT_QT_WINDOWS; the environment keeps it for CMake's test projects,
# which read this file again.
if(NOT TAXELWERT_QT_WINDOWS)
    set(TAXELWERT_QT_WINDOWS "$ENV{TAXELWERT_QT_WINDOWS}")
endif()
if(NOT EXISTS "${TAXELWERT_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for Windows at '${TAXELWERT_QT_WINDOWS}': build with "
                        "tools/windows.sh, or set TAXELWERT_QT_WINDOWS to the prefix that "
                        "tools/cross-qt.sh prints.")
endif()
set(ENV{TAXELWERT_QT_WINDOWS} "${TAXELWERT_QT_WINDOWS}")
# The chained toolchain is the copy beside the Qt, wherever the cache that holds it lies now.
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${TAXELWERT_QT_WINDOWS}/mingw-w64.cmake")
include("${TAXELWERT_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake")
