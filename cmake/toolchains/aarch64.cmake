# 64-bit ARM (Debian's arm64), cross-built with Debian's aarch64-linux-gnu-g++
# and run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KALMUR_CROSS_TRIPLE aarch64-linux-gnu)
set(KALMUR_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
