#pragma once
// The calls of the web backend into the page (platform/widgets/web/page.h)
// answered over a document in memory, as page_elements.js answers them
// over the browser's: the backend, built for this machine, makes the
// window into it. What only a browser can tell (the width of a text) is
// left for the page to lay out and the program to set.

#include "tools/page-form/face_metrics.h"
#include "tools/page-form/page_document.h"

// The document the calls build.
PageDocument& Page();

// The face every font of the page is drawn in.
void UseFace(const FaceMetrics& face);
