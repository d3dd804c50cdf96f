# Assembles the browser edition's folder SITE from the page's SOURCES (its
# bundled script among them) and the module's code (WASM): templates (*.in)
# filled in, the service worker given the list of files and a version that
# changes with any of them, and a gzip copy of every file beside it for
# servers that serve those (web/serve.py does).
#   cmake -DSITE=... -DSOURCES=a;b -DWASM=.../tl494.wasm -DVERSION=0.1
#         -DAUTHOR_ICQ=... -DAUTHOR_EMAIL=... -P site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

set(files ${SOURCES} ${WASM})

set(served "")
set(templates "")
foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    if(name MATCHES "^(.*)\\.in$")
        list(APPEND templates ${file})
        set(name ${CMAKE_MATCH_1})
    else()
        file(COPY_FILE ${file} ${SITE}/${name})
    endif()
    if(NOT name STREQUAL "sw.js")
        list(APPEND served ${name})
    endif()
endforeach()

foreach(template IN LISTS templates)
    get_filename_component(name ${template} NAME)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    if(NOT name STREQUAL "sw.js")
        configure_file(${template} ${SITE}/${name} @ONLY)
    endif()
endforeach()

# The service worker keeps every file but itself; the page is kept as "./".
list(SORT served)
set(version "")
set(cached "")
foreach(name IN LISTS served)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND version "${name} ${hash}\n")
    if(name STREQUAL "index.html")
        set(name "./")
    endif()
    string(APPEND cached "    '${name}',\n")
endforeach()
string(SHA256 SITE_VERSION "${version}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
set(SITE_FILES "${cached}")
foreach(template IN LISTS templates)
    if(template MATCHES "sw\\.js\\.in$")
        configure_file(${template} ${SITE}/sw.js @ONLY)
    endif()
endforeach()

# gzip -9 copies, kept only where they are smaller.
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
foreach(name IN LISTS names)
    file(ARCHIVE_CREATE OUTPUT ${SITE}/${name}.gz PATHS ${SITE}/${name} FORMAT raw
         COMPRESSION GZip COMPRESSION_LEVEL 9)
    file(SIZE ${SITE}/${name} plain)
    file(SIZE ${SITE}/${name}.gz packed)
    if(NOT packed LESS plain)
        file(REMOVE ${SITE}/${name}.gz)
    endif()
endforeach()
