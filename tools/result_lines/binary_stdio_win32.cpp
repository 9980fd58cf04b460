// Standard input and output in binary mode on Windows: no CR added before
// each LF or taken away, no end of input at a byte 0x1A; the outputs are
// compared byte for byte with the Linux build's.

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

const bool kBinaryStdio = [] {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    return true;
}();

}  // namespace
