/*
 * Keeps one language code for the whole process, "en" until set, in a function-local static built
 * on first use.
 */
#include "platform/text/text_language.h"

namespace platform {
namespace {

std::string& current() {
    static std::string code = "en";
    return code;
}

} // namespace

void setTextLanguage(std::string code) {
    current() = std::move(code);
}

const std::string& textLanguage() {
    return current();
}

} // namespace platform
