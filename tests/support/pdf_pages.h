#pragma once

#include <string>

namespace testsupport {

// What a command prints on standard output.
std::string commandOutput(const std::string& command);
// The number of pages poppler's pdfinfo finds, or -1.
int pdfPageCount(const std::string& pdf);
// The share of dark pixels on page `page` (from 1) between `top` and `bottom` (shares of the
// page's height from its top), the page rendered small in grey by poppler's pdftoppm.
double pdfInk(const std::string& pdf, int page, double top, double bottom);

} // namespace testsupport
