# What every Linux cross build shares; each processor's file sets
#   KALMUR_CROSS_TRIPLE     the GNU triple of Debian's cross compiler
#   KALMUR_CROSS_EMULATOR   the qemu-user program that runs its binaries
# and CMAKE_SYSTEM_PROCESSOR, then includes this file.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64.cmake -DKALMUR_BUILD_GUI=OFF ...
# Programs are linked statically: qemu-user then runs them without the
# processor's libraries installed through multiarch, and without a
# binfmt_misc registration the emulator is named (CTest does that through
# CMAKE_CROSSCOMPILING_EMULATOR).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${KALMUR_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${KALMUR_CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${KALMUR_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(KALMUR_CROSS_EMULATOR_PATH ${KALMUR_CROSS_EMULATOR} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KALMUR_CROSS_EMULATOR_PATH})
