#pragma once
// Inside the layer only: the toolkit's own texts in the system's language.

#include <QTranslator>

// Loads Qt's translations for the system's language into `translator` and
// installs it, so the toolkit's texts (an entry box's context menu) follow
// that language as they do elsewhere on the desktop. Where none is
// installed for the language, the texts stay in English.
void LoadToolkitTranslations(QTranslator& translator);
