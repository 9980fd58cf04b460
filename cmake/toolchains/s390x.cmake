# 64-bit IBM Z, big-endian (Debian's s390x), cross-built with Debian's
# s390x-linux-gnu-g++ and run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(KALMUR_CROSS_TRIPLE s390x-linux-gnu)
set(KALMUR_CROSS_EMULATOR qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
