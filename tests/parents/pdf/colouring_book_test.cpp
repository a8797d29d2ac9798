/*
 * Checks the printable colouring pages by writing a PDF and examining it with outside tools. Page
 * count, paper size, extracted text and the ink in chosen bands of a page show where each figure
 * and its name ended up. Failures must return false: an empty list leaves no file behind, and a
 * path that cannot be written is logged.
 */
#include "parents/pdf/ColouringBook.h"
#include "support/engine_fixture.h"

#include "support/pdf_pages.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

// One outline of four corners; the side from the last corner back to the first is not listed.
colouring_book::Figure square(const std::string& name) {
    return {name, {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}};
}

class ColouringBookTest : public testsupport::EngineTest {
protected:
    std::string pdf() const { return dataDir() + "/pages.pdf"; }
};

TEST_F(ColouringBookTest, TwoFiguresToAnA4PageTheLastAloneEachOutlinedAboveItsName) {
    ASSERT_TRUE(colouring_book::write(pdf(), {square("Cat"), square("Dog"), square("Owl")},
                                      platform::FontFace::Latin));
    // Two figures to a page, so three need two pages, the second holding only the owl.
    EXPECT_EQ(testsupport::pdfPageCount(pdf()), 2);
    EXPECT_THAT(testsupport::commandOutput("pdfinfo " + pdf()),
                HasSubstr("595.28 x 841.89 pts (A4)"));
    const std::string text = testsupport::commandOutput("pdftotext -layout " + pdf() + " -");
    // pdftotext ends each page with a form feed, so the first one marks where page 1 stops.
    const auto pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos);
    EXPECT_LT(text.find("Cat"), text.find("Dog"));
    EXPECT_LT(text.find("Dog"), pageBreak) << "the first two share the first page";
    EXPECT_GT(text.find("Owl"), pageBreak);

    // The outlines are there: ink in each figure's part of the page, white between the two.
    EXPECT_GT(testsupport::pdfInk(pdf(), 1, 0.1, 0.35), 0.003);
    EXPECT_GT(testsupport::pdfInk(pdf(), 1, 0.6, 0.85), 0.003);
    EXPECT_EQ(testsupport::pdfInk(pdf(), 1, 0.48, 0.52), 0);
    // This band runs across the middle of the page, which is blank when two figures share it.
    EXPECT_GT(testsupport::pdfInk(pdf(), 2, 0.2, 0.7), 0.003)
        << "alone, the last figure takes the page";
}

// Shaped, and findable by a reader: a name in Devanagari comes back out of the page as written.
TEST_F(ColouringBookTest, NamesInEveryScriptReadBackAsWritten) {
    const std::pair<const char*, platform::FontFace> names[] = {
        {"बिल्ली", platform::FontFace::Devanagari},
        {"ねこ", platform::FontFace::Japanese},
        {"Кошка", platform::FontFace::Latin}};
    // Each round writes over the same file, so the text found belongs to the name just written.
    // The Cyrillic name goes with the Latin face.
    for (const auto& [name, face] : names) {
        ASSERT_TRUE(colouring_book::write(pdf(), {square(name)}, face)) << name;
        EXPECT_THAT(testsupport::commandOutput("pdftotext " + pdf() + " -"), HasSubstr(name));
    }
}

TEST_F(ColouringBookTest, NothingIsWrittenWithoutFiguresOrWhereNoFileCanBe) {
    EXPECT_FALSE(colouring_book::write(pdf(), {}, platform::FontFace::Latin));
    EXPECT_FALSE(std::ifstream(pdf()).good());
    // The folders in this path do not exist, and writing does not create them.
    EXPECT_FALSE(colouring_book::write(dataDir() + "/missing/folder/pages.pdf", {square("Cat")},
                                       platform::FontFace::Latin));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "could not be written"));
}

} // namespace
