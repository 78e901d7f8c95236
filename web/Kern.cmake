# Puts the cores' files into the site under names that carry the hash of their contents, drops
# those of earlier builds, and writes index.html, which names the files it belongs to and carries
# the form's style, and the site's stil.css, the sample sheet's. So a page
# never starts a core of another build, and a file that keeps its name keeps its bytes. The
# form's core is taxelwert-<hash>.js and .wasm, the sample sheet's stichprobe-<hash>.js and .wasm.
# -DKERN=<folder of taxelwert.js, taxelwert.wasm, stichprobe.js and stichprobe.wasm> -DSITE=<site>
# -DVORLAGE=<index.html.in> -DSTIL=<stil.css> -DNODE=<node> -DSEITENBAU=<taxelwert_seitenbau>
file(MAKE_DIRECTORY ${SITE})
file(GLOB alte ${SITE}/taxelwert*.js ${SITE}/taxelwert*.wasm ${SITE}/stichprobe-*.js
     ${SITE}/stichprobe-*.wasm)
if(alte)
    file(REMOVE ${alte})
endif()
set(namen "")
foreach(modul IN ITEMS taxelwert stichprobe)
    foreach(endung IN ITEMS js wasm)
        file(SHA256 ${KERN}/${modul}.${endung} hash)
        string(SUBSTRING ${hash} 0 16 hash)
        file(COPY_FILE ${KERN}/${modul}.${endung} ${SITE}/${modul}-${hash}.${endung})
        list(APPEND namen ${modul}-${hash}.${endung})
    endforeach()
endforeach()
execute_process(
    COMMAND ${NODE} ${SEITENBAU} ${VORLAGE} ${SITE}/index.html ${STIL} ${SITE}/stil.css ${namen}
    COMMAND_ERROR_IS_FATAL ANY)
