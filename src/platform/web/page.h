#pragma once

#include <optional>
#include <string>

// What the game needs of the page it runs in, in a browser. Elsewhere these do nothing.
namespace platform::web {

// Gives the page back to the browser until `seconds` have passed, on its animation frames, so a
// frame of the game is never drawn between two of the screen's and the page never blocks.
void waitForNextFrame(double seconds);

// A script the page handed to the running game (a test driving it), taken once.
std::optional<std::string> takeQueuedScript();

// One line to the browser's console, where scripted runs report.
void announce(const std::string& line);

// Tells the page that the game shows a screen that answers touches: what the page holds back
// until the game is playable (the other languages' voices) starts to come then.
void screenShown();

// Tells the page the language the game speaks from now on: it fetches that language's voices
// before the others still to come, and first on its next start on this device.
void languageSpoken(const std::string& code);

// Hands a file of the game's file system to the browser as a download under its own name;
// false when the file cannot be read.
bool download(const std::string& path);

} // namespace platform::web
