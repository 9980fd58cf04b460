#pragma once
// The site's face as the page measures it: its line, from the metrics file
// that subset-font writes beside the face it makes.

#include <string>

struct FaceMetrics {
    int unitsPerEm = 0;
    int ascent = 0;   // above the baseline, in font units
    int descent = 0;  // below it, in font units, positive
};

// Reads "units-per-em N", "ascent N" and "descent N" lines (# starts a
// comment). Raises std::runtime_error naming the file if one is missing.
FaceMetrics ReadFaceMetrics(const std::string& path);

// The height of a line of text at `pixels`, as page_elements.js measures
// it: ascent plus descent, each rounded up to a whole pixel, a hair under
// one counting as that pixel.
int LineHeight(const FaceMetrics& face, int pixels);
