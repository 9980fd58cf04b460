#include <emscripten.h>

#include <cstdlib>

#include "platform/operating_system.h"

// The program's own file is its WebAssembly module: in a page, the address
// the loader fetched it from, without the query the page names the
// release's file with (so "https://host/dir/kalmur.wasm"); under node, its
// path. A module carried inside its loader (a data: address) has
// no file of its own, and the loader's script stands for it.
EM_JS(char*, kalmur_program_file, (), {
    var file = typeof wasmBinaryFile == "string" ? wasmBinaryFile : "";
    if (file.startsWith("data:")) file = thisProgram == "./this.program" ? "" : thisProgram;
    else if (file.includes("://")) file = file.replace(/[?#].*/, "");
    return allocateUTF8(file);
});

std::string operating_system::ExecutablePath() {
    char* file = kalmur_program_file();
    std::string path = file ? file : "";
    std::free(file);
    return path;
}
