#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The English texts a child sees, built into the game for when the translation table cannot be
// read, so the screens never show a raw key where a name belongs.
using EnglishTexts = std::map<std::string, std::string, std::less<>>;
const EnglishTexts& builtInEnglishTexts();
// The built-in English text of `key`, or nothing.
std::optional<std::string> builtInEnglish(std::string_view key);
