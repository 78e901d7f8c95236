# A static Qt links only the plugins a program names; a shared one finds its plugins at run time
# and needs no such list. Whether this Qt is static is decided here alone.
function(taxelwert_qt_plugins ziel)
    get_target_property(art Qt6::Core TYPE)
    if(art STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${ziel} ${ARGN})
    endif()
endfunction()
