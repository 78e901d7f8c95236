# Hardening of everything we build for ELF platforms, carried by taxelwert_hardening:
# position-independent executables, full RELRO with immediate binding, the strong stack protector
# and, in optimised builds, fortified libc calls. Elsewhere the target carries nothing.
add_library(taxelwert_hardening INTERFACE)
if(WIN32 OR APPLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(TAXELWERT_FORTIFY OFF)
    return()
endif()

include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE taxelwert_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(WARNING "The linker cannot make position-independent executables:\n"
                    "${taxelwert_pie_output}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

target_compile_options(taxelwert_hardening INTERFACE -fstack-protector-strong)
target_link_options(taxelwert_hardening INTERFACE LINKER:-z,relro,-z,now LINKER:--as-needed)

# Fortified calls bypass the sanitizers' interceptors, so sanitizer and fuzzing builds go without
# them; glibc only fortifies when optimising. A level set in CMAKE_CXX_FLAGS is left alone.
# TAXELWERT_FORTIFY tells the hardening test what to expect.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=" OR TAXELWERT_FUZZ)
    set(TAXELWERT_FORTIFY OFF)
elseif(CMAKE_CXX_FLAGS MATCHES "-D_FORTIFY_SOURCE=[1-9]")
    set(TAXELWERT_FORTIFY ON)
else()
    set(TAXELWERT_FORTIFY ON)
    target_compile_definitions(taxelwert_hardening
        INTERFACE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
