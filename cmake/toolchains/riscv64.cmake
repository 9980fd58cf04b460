# 64-bit RISC-V (Debian's riscv64), cross-built with Debian's riscv64-linux-
# gnu-g++ and run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(KALMUR_CROSS_TRIPLE riscv64-linux-gnu)
set(KALMUR_CROSS_EMULATOR qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
