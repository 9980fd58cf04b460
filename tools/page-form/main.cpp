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

void WriteWindow(const std::string& path) {
    TForm1 window(nullptr);
    window.Show();
    PageDocument& page = Page();
    // Busy until its program has taken the window over.
    page.body.children.front()->SetAttribute("aria-busy", "true");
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
        UseFace(ReadFaceMetrics(argv[1]));
        WriteWindow(argv[2]);
        return EXIT_SUCCESS;
    } catch (const Exception& failure) {
        std::fprintf(stderr, "page_form: %s\n", failure.Message().c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "page_form: %s\n", failure.what());
    }
    return EXIT_FAILURE;
}
