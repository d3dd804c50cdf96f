# The build settings that end up in the program, its page and its metadata,
# and their checks. Each check sets `out` to why the value is not accepted, or
# to "" when it is.

# The author's contacts, shown in the Help window and on the page: cache
# variables with their defaults, stopping configuring on a value that is not
# accepted.
macro(tl494_author_contacts)
    set(TL494_AUTHOR_ICQ "123456789" CACHE STRING "The author's ICQ number, shown in the Help window")
    set(TL494_AUTHOR_EMAIL "author@example.com" CACHE STRING
        "The author's e-mail address, the Help window's mail link")
    # The number is written into a C++ string.
    if(TL494_AUTHOR_ICQ MATCHES "[\"\\\n]")
        message(FATAL_ERROR "TL494_AUTHOR_ICQ must not contain quotes, backslashes or line breaks")
    endif()
    tl494_email_problem(tl494_problem "${TL494_AUTHOR_EMAIL}")
    tl494_require_setting(TL494_AUTHOR_EMAIL "${TL494_AUTHOR_EMAIL}" "${tl494_problem}")
endmacro()

# One plain address, local@domain, for the Help window's mail link: no second
# recipient (a comma), no name part (angle brackets), no spaces, quotes or
# control characters.
function(tl494_email_problem out value)
    if(value MATCHES "^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*$")
        set(${out} "" PARENT_SCOPE)
    else()
        set(${out} "must be one plain address such as author@example.com" PARENT_SCOPE)
    endif()
endfunction()

# An http or https URL of printable ASCII characters that URLs allow.
function(tl494_homepage_problem out value)
    if(value MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~:/?#@!$&'()*+,;=%-]*)?$")
        set(${out} "" PARENT_SCOPE)
    else()
        set(${out} "must be an http:// or https:// URL such as https://example.org/tl494"
            PARENT_SCOPE)
    endif()
endfunction()

# `value` as XML character data or attribute text.
function(tl494_xml_escape out value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\"" "&quot;" value "${value}")
    string(REPLACE "'" "&apos;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Stops configuring when `problem` is not empty.
function(tl494_require_setting name value problem)
    if(problem)
        message(FATAL_ERROR "${name} ${problem}, not \"${value}\"")
    endif()
endfunction()

# Who publishes the program: the Debian package's maintainer, the Windows
# programs' version resources and the Windows installer's "Apps and
# features" entry.
set(TL494_PUBLISHER "TL494 calculator developers")

# The version resource of a Windows program `target` (res/version.rc.in),
# named `name`.exe and described as `description`.
function(tl494_windows_version_resource target name description)
    set(TL494_EXE_NAME "${name}")
    set(TL494_EXE_DESCRIPTION "${description}")
    # The resource compiler wants every part of the version.
    set(TL494_VERSION_MINOR 0)
    set(TL494_VERSION_PATCH 0)
    if(PROJECT_VERSION_MINOR)
        set(TL494_VERSION_MINOR ${PROJECT_VERSION_MINOR})
    endif()
    if(PROJECT_VERSION_PATCH)
        set(TL494_VERSION_PATCH ${PROJECT_VERSION_PATCH})
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/res/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}-version.rc
                   @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}-version.rc)
endfunction()
