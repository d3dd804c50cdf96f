# Assembles the browser edition's folder SITE from the page's SOURCES (its
# bundled script among them), the first module's code (WASM) and the files
# the page loads once it is used (LATER, the whole engine): templates (*.in)
# filled in, the page given its Content-Security-Policy (POLICY, one directive
# a line), the service worker given the list of files and a version that
# changes with any of them, and a gzip and a Brotli copy of every file
# beside it for servers that serve those (nginx's gzip_static and
# brotli_static do). The same policy goes
# to POLICY_HEADER, outside the folder: the header that web/nginx.conf.in
# includes.
#   cmake -DSITE=... -DSOURCES=a;b -DWASM=.../tl494.wasm -DLATER=c;d -DVERSION=0.1
#         -DAUTHOR_ICQ=... -DAUTHOR_EMAIL=... -DPOLICY=.../content-security-policy.txt
#         -DPOLICY_HEADER=.../content-security-policy.conf -DMAX_TEXT_LENGTH=64
#         [-DESBUILD=esbuild] -P site.cmake
# A server may be serving SITE meanwhile: the files are written into a
# sibling folder first, and each then replaces its old copy in one rename
# (the whole folder is renamed when there is none yet), so that a request
# never finds a file half-written or missing.
cmake_policy(VERSION 3.25)
set(stage ${SITE}.new)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})

# The policy: in the page without the directives that a <meta> element cannot
# carry, which only the header has.
file(STRINGS ${POLICY} directives REGEX "^[a-z]")
list(JOIN directives "; " HEADER_POLICY)
if(HEADER_POLICY MATCHES "[\"$\\&<>]")
    message(FATAL_ERROR "${POLICY}: the policy has a character that neither an HTML attribute "
                        "nor an nginx string keeps as it is (\" $ \\ & < >)")
endif()
set(page_directives ${directives})
list(FILTER page_directives EXCLUDE REGEX "^(frame-ancestors|report-uri|sandbox)( |$)")
list(JOIN page_directives "; " PAGE_POLICY)
file(WRITE ${POLICY_HEADER}
    "# Written by web/site.cmake from web/site/content-security-policy.txt.\n"
    "add_header Content-Security-Policy \"${HEADER_POLICY}\" always;\n")

set(files ${SOURCES} ${WASM} ${LATER})
set(later_names "")
foreach(file IN LISTS LATER)
    get_filename_component(name ${file} NAME)
    list(APPEND later_names ${name})
endforeach()

set(served "")
set(templates "")
foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    if(name MATCHES "^(.*)\\.in$")
        list(APPEND templates ${file})
        set(name ${CMAKE_MATCH_1})
    else()
        file(COPY_FILE ${file} ${stage}/${name})
    endif()
    if(NOT name STREQUAL "sw.js")
        list(APPEND served ${name})
    endif()
endforeach()

foreach(template IN LISTS templates)
    get_filename_component(name ${template} NAME)
    string(REGEX REPLACE "\\.in$" "" name ${name})
    if(NOT name STREQUAL "sw.js")
        configure_file(${template} ${stage}/${name} @ONLY)
    endif()
endforeach()

# The service worker keeps every file but itself, the folder's page
# (index.html) as "./"; each page (*.html) answers its own addresses. It
# fetches the LATER files when the page first asks for them, not at its
# install. The version names every file, those too.
list(SORT served)
set(version "")
set(cached "")
set(kept_later "")
set(page_addresses "")
foreach(name IN LISTS served)
    file(SHA256 ${stage}/${name} hash)
    string(APPEND version "${name} ${hash}\n")
    if(name STREQUAL "index.html")
        string(APPEND page_addresses "    ['./', './'],\n    ['index.html', './'],\n")
        set(name "./")
    elseif(name MATCHES "\\.html$")
        string(APPEND page_addresses "    ['${name}', '${name}'],\n")
    endif()
    if(name IN_LIST later_names)
        string(APPEND kept_later "    '${name}',\n")
    else()
        string(APPEND cached "    '${name}',\n")
    endif()
endforeach()
string(SHA256 SITE_VERSION "${version}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
set(SITE_FILES "${cached}")
set(SITE_LATER_FILES "${kept_later}")
set(SITE_PAGES "${page_addresses}")
foreach(template IN LISTS templates)
    if(template MATCHES "sw\\.js\\.in$")
        configure_file(${template} ${stage}/sw.js @ONLY)
    endif()
endforeach()
# Minified where ESBUILD is given (the build gives it), as app.js is: every
# first visit fetches the worker.
if(DEFINED ESBUILD AND EXISTS ${stage}/sw.js)
    execute_process(COMMAND ${ESBUILD} ${stage}/sw.js --minify --charset=utf8 --log-level=warning
                            --outfile=${stage}/sw.min.js
                    COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${stage}/sw.min.js ${stage}/sw.js)
endif()

# gzip -9 and Brotli (quality 11) copies, each kept only where it is smaller.
file(GLOB names RELATIVE ${stage} ${stage}/*)
foreach(name IN LISTS names)
    file(ARCHIVE_CREATE OUTPUT ${stage}/${name}.gz PATHS ${stage}/${name} FORMAT raw
         COMPRESSION GZip COMPRESSION_LEVEL 9)
    execute_process(COMMAND ${BROTLI} --quality=11 --force --output=${stage}/${name}.br
                            ${stage}/${name}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(SIZE ${stage}/${name} plain)
    foreach(copy gz br)
        file(SIZE ${stage}/${name}.${copy} packed)
        if(NOT packed LESS plain)
            file(REMOVE ${stage}/${name}.${copy})
        endif()
    endforeach()
endforeach()

# Into place. The service worker comes last: a browser that finds the new one
# fetches the files it names, and they are the new ones by then.
if(NOT IS_DIRECTORY ${SITE})
    file(RENAME ${stage} ${SITE})
    return()
endif()
file(GLOB names RELATIVE ${stage} ${stage}/*)
set(worker ${names})
list(FILTER worker INCLUDE REGEX "^sw\\.js")
list(FILTER names EXCLUDE REGEX "^sw\\.js")
foreach(name IN LISTS names worker)
    file(RENAME ${stage}/${name} ${SITE}/${name})
endforeach()
file(GLOB stale RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM stale ${names} ${worker})
foreach(name IN LISTS stale)
    file(REMOVE_RECURSE ${SITE}/${name})
endforeach()
file(REMOVE_RECURSE ${stage})
