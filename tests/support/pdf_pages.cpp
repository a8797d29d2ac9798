/*
 * Runs poppler's command-line tools and reads back what they print or draw, so tests can check the
 * pages and ink of a PDF. Both PDF functions go through commandOutput(); pdfInk() uses it only to
 * run the tool to its end, since the picture arrives in a file.
 */
#include "support/pdf_pages.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <vector>

namespace testsupport {

std::string commandOutput(const std::string& command) {
    // The deleter waits for the command to end; a failed popen gives a null pipe and so an empty
    // text.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) {
        text += buffer;
    }
    return text;
}

int pdfPageCount(const std::string& pdf) {
    const std::string info = commandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    std::smatch match;
    return std::regex_search(info, match, std::regex("Pages: +([0-9]+)")) ? std::stoi(match[1])
                                                                          : -1;
}

double pdfInk(const std::string& pdf, int page, double top, double bottom) {
    const std::string base = pdf + ".page" + std::to_string(page);
    const std::string number = std::to_string(page);
    // -singlefile keeps a page number out of the output name, so the file is exactly base plus
    // .pgm.
    commandOutput("pdftoppm -gray -r 30 -f " + number + " -l " + number + " -singlefile '" + pdf +
                  "' '" + base + "'");
    std::ifstream in(base + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int most = 0;
    in >> magic >> width >> height >> most;
    // One whitespace byte ends the header, and the pixels start right after it.
    in.get();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height));
    in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    std::remove((base + ".pgm").c_str());
    int dark = 0;
    int all = 0;
    // With 351 rows, 0.5 to 1 covers rows 175 to 350.
    for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
        for (int x = 0; x < width; ++x) {
            dark += pixels[static_cast<std::size_t>(y * width + x)] < 128;
            ++all;
        }
    }
    // A picture that is missing or a band without rows gives 0.
    return all ? static_cast<double>(dark) / all : 0;
}

} // namespace testsupport
