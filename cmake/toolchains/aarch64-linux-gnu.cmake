# Debian's cross compiler for 64-bit ARM, with the arm64 libraries of Debian's
# multiarch (dpkg --add-architecture arm64; qt6-base-dev:arm64): they are in
# /usr/lib/aarch64-linux-gnu, where CMake looks for this library architecture
# and nowhere else, so no amd64 library is ever found. Qt's code generators
# (moc, uic, rcc) are the build machine's, from QT_HOST_PATH. The programs and
# tests run under qemu-user, which finds the arm64 loader and libraries where
# multiarch put them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

set(QT_HOST_PATH /usr CACHE PATH "The prefix of the build machine's Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH
    "The CMake packages of the build machine's Qt")

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
