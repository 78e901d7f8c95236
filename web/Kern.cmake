# Puts the core's two files into the site under names that carry the hash of their contents,
# drops those of earlier builds, and writes index.html, which names the pair it belongs to. So a
# page never starts a core of another build, and a file that keeps its name keeps its bytes.
# -DKERN=<folder of taxelwert.js and taxelwert.wasm> -DSITE=<site> -DVORLAGE=<index.html.in>
# -DNODE=<node> -DSEITENBAU=<taxelwert_seitenbau>
file(MAKE_DIRECTORY ${SITE})
file(GLOB alte ${SITE}/taxelwert*.js ${SITE}/taxelwert*.wasm)
if(alte)
    file(REMOVE ${alte})
endif()
foreach(endung IN ITEMS js wasm)
    file(SHA256 ${KERN}/taxelwert.${endung} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    set(${endung} taxelwert-${hash}.${endung})
    file(COPY_FILE ${KERN}/taxelwert.${endung} ${SITE}/${${endung}})
endforeach()
execute_process(
    COMMAND ${NODE} ${SEITENBAU} ${VORLAGE} ${SITE}/index.html ${js} ${wasm}
    COMMAND_ERROR_IS_FATAL ANY)
