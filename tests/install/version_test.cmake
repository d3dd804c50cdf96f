# Every text that shows the version shows the project's, as the build made
# it: tl494-calc --version, both manual pages, the changelog and the AppStream
# metadata. (The About window's is checked by the dialogs' tests.)
#   cmake -DVERSION=... -DCALC=path/to/tl494-calc -DBUILD=build-folder -P version_test.cmake
foreach(input IN ITEMS VERSION CALC BUILD)
    if(NOT DEFINED ${input})
        message(FATAL_ERROR "version_test: -D${input}=... is needed")
    endif()
endforeach()

set(failures 0)
# Fails unless `text` (where it came from: `what`) holds `expected`.
function(expect what text expected)
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${what}: \"${expected}\" is not in \"${text}\"")
    else()
        message(STATUS "ok: ${what} shows ${expected}")
    endif()
endfunction()

execute_process(COMMAND ${CALC} --version OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(SEND_ERROR "tl494-calc --version exited with ${status}")
endif()
expect("tl494-calc --version" "${printed}" "tl494-calc ${VERSION}\n")

# The first line of each generated file, or the line that holds the release.
foreach(entry IN ITEMS "res/tl494.1|\"tl494 ${VERSION}\""
                       "cli/tl494-calc.1|\"tl494 ${VERSION}\""
                       "res/changelog|tl494 (${VERSION}) "
                       "res/org.tl494.Calculator.metainfo.xml|<release version=\"${VERSION}\"")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 expected)
    file(STRINGS "${BUILD}/${file}" lines REGEX "^\\.TH|^tl494 \\(|<release ")
    list(GET lines 0 first)
    expect("${file}" "${first}" "${expected}")
endforeach()
