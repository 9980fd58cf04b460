// page_form: writes the main window's elements as the site's page arrives
// with them, made by the program's own code: the form definition TFORM1
// read into TForm1 and fitted to the site's face, then shown, through the
// web backend built for this machine.
//   page_form FACE_METRICS OUTPUT

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/exceptions.h"
#include "tools/page-form/face_metrics.h"
#include "tools/page-form/page_calls.h"
#include "ui/Unit1.h"

namespace {

void WriteWindow(const std::string& path, const FaceMetrics& face) {
    TForm1 window(nullptr);
    window.Show();
    PageDocument& page = Page();
    PageElement& form = *page.body.children.front();
    // Busy until its program has taken the window over.
    form.SetAttribute("aria-busy", "true");
    // The line it was laid out with, by which the program knows the site's
    // face when it measures it (page_elements.js).
    form.SetAttribute("data-face-line", std::to_string(face.ascent) + " " +
                                            std::to_string(face.descent) + " " +
                                            std::to_string(face.unitsPerEm));
    // The focus that showing the window gives, the page's own as it opens.
    if (page.focused) page.elements[page.focused]->SetAttribute("autofocus", "");
    std::ofstream output(path, std::ios::binary);
    output << BodyHtml(page);
    if (!output.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: page_form FACE_METRICS OUTPUT\n", stderr);
        return 2;
    }
    try {
        const FaceMetrics face = ReadFaceMetrics(argv[1]);
        UseFace(face);
        WriteWindow(argv[2], face);
        return EXIT_SUCCESS;
    } catch (const Exception& failure) {
        std::fprintf(stderr, "page_form: %s\n", failure.Message().c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "page_form: %s\n", failure.what());
    }
    return EXIT_FAILURE;
}
