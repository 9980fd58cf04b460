#pragma once
// Inside the layer only: resources embedded in the program.

#include <QIcon>
#include <string_view>

// The icon drawn from the SVG image in the resource `name`, at the sizes
// that title bars, task bars and switchers ask for. A null icon, and a line
// on stderr, if the resource is missing or holds no SVG image.
QIcon IconFromResource(std::string_view name);
