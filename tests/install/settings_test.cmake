# The checks of the build settings, by table: cmake -P settings_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Tl494Settings.cmake)

set(failures 0)
function(expect check value accepted)
    cmake_language(CALL ${check} problem "${value}")
    if(accepted AND problem)
        message(SEND_ERROR "${check}: \"${value}\" is refused: ${problem}")
    elseif(NOT accepted AND NOT problem)
        message(SEND_ERROR "${check}: \"${value}\" is accepted")
    endif()
endfunction()

foreach(good IN ITEMS "author@example.com" "first.last+tl494@mail.example.org" "a@localhost")
    expect(tl494_email_problem "${good}" TRUE)
endforeach()
# A second recipient, a name part, spaces, a query, quotes, a line break,
# nothing at all, no domain.
foreach(bad IN ITEMS "a@example.com,b@example.org" "Author <a@example.com>" "a b@example.com"
                     "a@example.com?cc=b@example.org" "\"a\"@example.com" "a@example.com\nb"
                     "" "author@" "@example.com")
    expect(tl494_email_problem "${bad}" FALSE)
endforeach()

foreach(good IN ITEMS "https://example.org/tl494" "http://example.org:8080/a?b=1&c=2#top"
                      "https://example.org")
    expect(tl494_homepage_problem "${good}" TRUE)
endforeach()
foreach(bad IN ITEMS "ftp://example.org" "javascript:alert(1)" "https://example.org/a b"
                     "https://example.org/\"><x/>" "https://example.org/\n" "example.org" "")
    expect(tl494_homepage_problem "${bad}" FALSE)
endforeach()

tl494_xml_escape(escaped "https://example.org/a?b=1&c='2'")
if(NOT escaped STREQUAL "https://example.org/a?b=1&amp;c=&apos;2&apos;")
    message(SEND_ERROR "XML escape gave \"${escaped}\"")
endif()
