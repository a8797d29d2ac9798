#pragma once

#include <string>

namespace platform {

// The language code that text labels without a language of their own are shaped in; the game
// sets it whenever its language changes.
void setTextLanguage(std::string code);
const std::string& textLanguage();

} // namespace platform
