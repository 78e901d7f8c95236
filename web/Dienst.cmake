# Writes the service worker from its template: the list of the site's files (sorted, so the
# output is the same on every machine) and a version that is the hash of all of them. The files
# only the sample sheet needs (its core module, the module that loads it, its view and its style)
# form a list of their own, which the worker fetches when the page asks for them (once a visitor
# is likely to open the sheet) rather than on the first visit.
file(GLOB dateien RELATIVE ${SITE} ${SITE}/*)
# index.html is cached as './', the address the page is opened with, and counts for the version.
list(REMOVE_ITEM dateien sw.js)
list(SORT dateien)
set(alles "")
set(liste "")
set(spaeter "")
foreach(datei IN LISTS dateien)
    file(SHA256 ${SITE}/${datei} hash)
    string(APPEND alles "${datei} ${hash}\n")
    if(datei MATCHES "^(stichprobe-[0-9a-f]+\\.(js|wasm)|stichprobenkern\\.js|stichprobe\\.js|stil\\.css)$")
        string(APPEND spaeter "  './${datei}',\n")
    elseif(NOT datei STREQUAL "index.html")
        string(APPEND liste "  './${datei}',\n")
    endif()
endforeach()
string(SHA256 version "${alles}")
string(SUBSTRING ${version} 0 16 VERSION)
set(DATEIEN "${liste}")
set(SPAETER "${spaeter}")
configure_file(${VORLAGE} ${SITE}/sw.js @ONLY)
