# 64-bit little-endian POWER (Debian's ppc64el), cross-built with Debian's
# powerpc64le-linux-gnu-g++ and run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(KALMUR_CROSS_TRIPLE powerpc64le-linux-gnu)
set(KALMUR_CROSS_EMULATOR qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
