# 32-bit ARM with hardware floating point (Debian's armhf), cross-built with
# Debian's arm-linux-gnueabihf-g++ and run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(KALMUR_CROSS_TRIPLE arm-linux-gnueabihf)
set(KALMUR_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
