#include "platform/text/text_layout.h"

#include "platform/text/line_breaker.h"

namespace platform {
namespace {

// The longest prefix of a word that fits, at least one character; shorter where that keeps a
// closing mark or small kana off the start of the next line.
std::size_t fittingPrefix(std::string_view word, float maxWidth, const MeasureText& measure) {
    const auto bounds = characterBoundaries(word);
    if (bounds.size() < 2) {
        return word.size();
    }
    std::size_t fitting = 1;
    while (fitting + 1 < bounds.size() &&
           measure(word.substr(0, bounds[fitting + 1])) <= maxWidth) {
        ++fitting;
    }
    std::size_t kept = fitting;
    while (kept > 1 && !mayStartLine(word, bounds[kept])) {
        --kept;
    }
    return bounds[mayStartLine(word, bounds[kept]) ? kept : fitting];
}

// The last break point whose line still fits, among those between phrases when `phrasesOnly`.
const BreakPoint* lastFitting(std::string_view paragraph, const std::vector<BreakPoint>& breaks,
                              float maxWidth, const MeasureText& measure, bool phrasesOnly) {
    const BreakPoint* chosen = nullptr;
    for (const auto& b : breaks) {
        if (measure(paragraph.substr(0, b.end)) > maxWidth) {
            break;
        }
        if (b.betweenPhrases || !phrasesOnly) {
            chosen = &b;
        }
    }
    return chosen;
}

void wrapParagraph(std::string_view paragraph, float maxWidth, bool betweenCharacters,
                   const MeasureText& measure, std::vector<std::string>& lines) {
    // Japanese for young readers leaves a space between phrases: its lines end between phrases
    // wherever one fits and cut inside a phrase only when none does.
    const bool inPhrases = betweenCharacters && !findBreakPoints(paragraph, false).empty();
    while (!paragraph.empty()) {
        if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
            lines.emplace_back(paragraph);
            return;
        }
        const auto breaks = findBreakPoints(paragraph, betweenCharacters);
        const BreakPoint* chosen = nullptr;
        if (inPhrases) {
            chosen = lastFitting(paragraph, breaks, maxWidth, measure, true);
        }
        if (!chosen) {
            chosen = lastFitting(paragraph, breaks, maxWidth, measure, false);
        }
        if (chosen) {
            lines.emplace_back(paragraph.substr(0, chosen->end));
            paragraph = paragraph.substr(chosen->resume);
            continue;
        }
        // Even the first piece is too wide: cut it where it overflows.
        const std::size_t firstEnd = breaks.empty() ? paragraph.size() : breaks.front().end;
        const std::size_t cut = fittingPrefix(paragraph.substr(0, firstEnd), maxWidth, measure);
        lines.emplace_back(paragraph.substr(0, cut));
        paragraph = cut == firstEnd && !breaks.empty() ? paragraph.substr(breaks.front().resume)
                                                       : paragraph.substr(cut);
    }
}

} // namespace

std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   bool breakBetweenCharacters, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t feed = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        if (paragraph.empty()) {
            lines.emplace_back();
        } else {
            wrapParagraph(paragraph, maxWidth, breakBetweenCharacters, measure, lines);
        }
        if (feed == std::string_view::npos) {
            break;
        }
        start = feed + 1;
    }
    return lines;
}

} // namespace platform
