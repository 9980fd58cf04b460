# WebAssembly with Debian's emscripten (its toolchain file: the presets wasm and
# web, or emcmake cmake ...).

# emcmake names node with a flag for threads that node 20 refuses; nothing
# here uses threads.
list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)

# kalmur_runs_under_node(TARGET)
#   TARGET is a command-line program run by node (a test suite, a tool): one
#   .js file with the module inside (node's loader cannot fetch a separate
#   .wasm from a plain path), the host's files and standard streams as they
#   are, and main's status as node's exit status.
function(kalmur_runs_under_node target)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node -sSINGLE_FILE=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1)
endfunction()

# kalmur_links_quickly(TARGET)
#   binaryen's whole optimization of a test program at link time costs
#   more than the suite's run: link it at -O1 (the code is compiled as
#   the build type says).
function(kalmur_links_quickly target)
  target_link_options(${target} PRIVATE -O1)
endfunction()
