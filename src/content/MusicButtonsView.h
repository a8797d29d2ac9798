#pragma once

namespace platform {
class Node;
}

// Which of a screen's two music buttons shows: the music-on button while music is on
// (`SPermanetVariables::musicOn`), the music-off button while it is off. Every screen with music
// buttons refreshes them through this one rule.
void showMusicButtons(platform::Node* musicOn, platform::Node* musicOff);
