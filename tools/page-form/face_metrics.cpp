/*
 * Reads the face's metrics from name-value lines and turns ascent and descent, in font units, into
 * a line height in whole pixels.
 */
#include "tools/page-form/face_metrics.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// The hair: the page measures the face at 1024 pixels and scales down, and
// sums of scaled extents are not exact.
constexpr double kHair = 0.01;

// With 2000 units per em at 16 pixels, 1900 units scale to 15.2 and give 16, while 1876 scale to
// 15.008 and still give 15.
int WholePixels(int units, int pixels, int unitsPerEm) {
    return static_cast<int>(std::ceil(static_cast<double>(units) * pixels / unitsPerEm - kHair));
}

}  // namespace

FaceMetrics ReadFaceMetrics(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::map<std::string, int> values;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        int value = 0;
        // A line that does not parse as a name and an integer is skipped; a repeated name keeps
        // its last value.
        if (fields >> name >> value) values[name] = value;
    }
    for (const char* name : {"units-per-em", "ascent", "descent"}) {
        if (!values.count(name)) throw std::runtime_error(path + ": no " + name);
    }
    // WholePixels divides by this value.
    if (values["units-per-em"] <= 0) throw std::runtime_error(path + ": no units per em");
    return {values["units-per-em"], values["ascent"], values["descent"]};
}

int LineHeight(const FaceMetrics& face, int pixels) {
    return WholePixels(face.ascent, pixels, face.unitsPerEm) +
           WholePixels(face.descent, pixels, face.unitsPerEm);
}
