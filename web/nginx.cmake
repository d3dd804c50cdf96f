# Writes an nginx configuration from web/nginx.conf.in: the folder SITE
# served on LISTEN (address:port, an IPv6 address in brackets), with the
# Content-Security-Policy header that the build wrote (POLICY_HEADER), and the
# time-outs of a production server unless others are given (the server test
# gives short ones). Started as root, the workers run as nobody.
#   cmake -DOUTPUT=PREFIX/nginx.conf -DSITE=build/web/web/site -DLISTEN=127.0.0.1:8494
#         -DPOLICY_HEADER=build/web/web/nginx/content-security-policy.conf
#         [-DCLIENT_TIMEOUT=10s] [-DKEEPALIVE_TIMEOUT=15s] -P web/nginx.cmake
foreach(name OUTPUT SITE LISTEN POLICY_HEADER)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "nginx.cmake: -D${name}=... is missing")
    endif()
endforeach()
if(NOT DEFINED CLIENT_TIMEOUT)
    set(CLIENT_TIMEOUT 10s)
endif()
if(NOT DEFINED KEEPALIVE_TIMEOUT)
    set(KEEPALIVE_TIMEOUT 15s)
endif()

# nginx follows no symbolic link, not even in the root's own path.
file(REAL_PATH ${SITE} SITE)
file(REAL_PATH ${POLICY_HEADER} POLICY_HEADER)
if(NOT IS_DIRECTORY ${SITE} OR NOT EXISTS ${POLICY_HEADER})
    message(FATAL_ERROR "nginx.cmake: no folder ${SITE} or no ${POLICY_HEADER}; build the web preset first")
endif()

# Debian's Brotli module, where nginx's own modules are.
find_file(BROTLI_MODULE ngx_http_brotli_static_module.so PATHS /usr/lib/nginx/modules NO_DEFAULT_PATH)
if(NOT BROTLI_MODULE)
    message(FATAL_ERROR "nginx.cmake: no ngx_http_brotli_static_module.so: bash tools/setup.sh web")
endif()

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
    set(USER_LINE "user nobody nogroup;")
else()
    set(USER_LINE "# (not root: the workers run as the user who started nginx)")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/nginx.conf.in ${OUTPUT} @ONLY)
