# Configuring without a tool of the end-to-end tests (xdotool, made missing
# by an empty TL494_XDOTOOL): a developer's configuration leaves those tests
# and the package test out with a warning that names the tool, the other
# tests kept; with TL494_REQUIRE_E2E, as CI configures, it stops, naming it.
#   cmake -DSOURCE=... -DBINARY=... -DGENERATOR=... -DCOMPILER=... -P e2e_tools_test.cmake
set(options -S ${SOURCE} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER} -DTL494_XDOTOOL=
            -DTL494_BUILD_CLI=OFF -DTL494_TEST_WITH_MPFR=OFF)

# Configures into `folder`; its exit status, and its output with CMake's line
# wrapping undone.
function(configure folder status_var output_var)
    file(REMOVE_RECURSE ${folder})
    execute_process(COMMAND ${CMAKE_COMMAND} ${options} -B ${folder} ${ARGN}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    set(${status_var} ${status} PARENT_SCOPE)
    set(${output_var} "${output}" PARENT_SCOPE)
endfunction()
set(said "The end-to-end tests in X and the package test: missing xdotool")

configure(${BINARY}/optional status output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "without TL494_REQUIRE_E2E the configuration failed:\n${output}")
endif()
if(NOT output MATCHES "CMake Warning at [^ ]*tests/e2e/CMakeLists.txt:[0-9]+ \\(message\\): ${said}; left out")
    message(FATAL_ERROR "no warning naming xdotool:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${BINARY}/optional
                OUTPUT_VARIABLE tests COMMAND_ERROR_IS_FATAL ANY)
foreach(left_out IN ITEMS e2e_x11 wm_x11 screen_scale_2_x11 debian_package)
    if(tests MATCHES ": ${left_out}\n")
        message(FATAL_ERROR "${left_out} is configured without xdotool:\n${tests}")
    endif()
endforeach()
foreach(kept IN ITEMS start_without_display app_tests desktop_entry)
    if(NOT tests MATCHES ": ${kept}\n")
        message(FATAL_ERROR "${kept} is left out without xdotool:\n${tests}")
    endif()
endforeach()
message(STATUS "without TL494_REQUIRE_E2E: a warning naming xdotool, the X tests left out")

configure(${BINARY}/required status output -DTL494_REQUIRE_E2E=ON)
if(status EQUAL 0)
    message(FATAL_ERROR "with TL494_REQUIRE_E2E the configuration went on without xdotool:\n${output}")
endif()
if(NOT output MATCHES "CMake Error at [^ ]*tests/e2e/CMakeLists.txt:[0-9]+ \\(message\\): ${said} \\(TL494_REQUIRE_E2E is ON")
    message(FATAL_ERROR "the error does not name xdotool:\n${output}")
endif()
message(STATUS "with TL494_REQUIRE_E2E: the configuration stops, naming xdotool")
file(REMOVE_RECURSE ${BINARY}/optional ${BINARY}/required)
