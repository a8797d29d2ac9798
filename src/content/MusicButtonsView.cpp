/*
 * One flag drives both calls with opposite values, so a refresh never asks for both buttons at
 * once.
 */
#include "content/MusicButtonsView.h"

#include "content/SPermanetVariables.h"
#include "platform/scene/activation.h"

void showMusicButtons(platform::Node* musicOn, platform::Node* musicOff) {
    platform::setShown(musicOn, SPermanetVariables::musicOn);
    platform::setShown(musicOff, !SPermanetVariables::musicOn);
}
