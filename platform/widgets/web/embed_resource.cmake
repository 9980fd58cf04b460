# Writes a C++ source that compiles the file INPUT into the program as the
# resource NAME (see embedded_resource.h): cmake -DNAME=... -DINPUT=...
# -DOUTPUT=... -P embed_resource.cmake
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
string(REGEX REPLACE "(([^,]+,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Made from ${INPUT} by embed_resource.cmake.
#include \"platform/widgets/web/embedded_resource.h\"

namespace {

constexpr char kText[] = {
    ${bytes}};

const EmbeddedResource kResource{\"${NAME}\", {kText, sizeof kText}};

}  // namespace
")
