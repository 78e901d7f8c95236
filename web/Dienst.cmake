# Writes the service worker from its template: the list of the site's files (sorted, so the
# output is the same on every machine) and a version that is the hash of all of them.
file(GLOB dateien RELATIVE ${SITE} ${SITE}/*)
# index.html is cached as './', the address the page is opened with, and counts for the version.
list(REMOVE_ITEM dateien sw.js)
list(SORT dateien)
set(alles "")
set(liste "")
foreach(datei IN LISTS dateien)
    file(SHA256 ${SITE}/${datei} hash)
    string(APPEND alles "${datei} ${hash}\n")
    if(NOT datei STREQUAL "index.html")
        string(APPEND liste "  './${datei}',\n")
    endif()
endforeach()
string(SHA256 version "${alles}")
string(SUBSTRING ${version} 0 16 VERSION)
set(DATEIEN "${liste}")
configure_file(${VORLAGE} ${SITE}/sw.js @ONLY)
