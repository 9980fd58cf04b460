# 32-bit x86 (Debian's i386), cross-built with Debian's i686-linux-gnu-g++ and
# run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KALMUR_CROSS_TRIPLE i686-linux-gnu)
set(KALMUR_CROSS_EMULATOR qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
