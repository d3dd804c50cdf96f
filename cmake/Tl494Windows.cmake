# How the Windows programs are built: Unicode (the W functions) for Windows 10
# and later, each one static .exe, and the same bytes from the same sources
# wherever they are built: no time stamp in the PE header (which the linker
# otherwise writes), and no build folder in what the compiler keeps of a
# path (__FILE__ in assertions, the debug information).
add_link_options(-Wl,--no-insert-timestamp)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=tl494
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# A Windows program of the project: `target` with the Win32 headers for
# Unicode on Windows 10 and its entry point wWinMain or wmain.
function(tl494_windows_program target)
    target_compile_definitions(${target} PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                                 _WIN32_WINNT=0x0A00 WINVER=0x0A00)
    target_link_options(${target} PRIVATE -municode)
endfunction()
