#pragma once

#include "audio/BankSoundState.h"
#include "localisation/TrSoundsData.h"

#include <string>

// A voice of a localised bank tied to an animation state; it stops at exit unless told not to.
class TrSoundStateMachine : public BankSoundState<TrSoundsData, std::string, TrSoundStateMachine> {
};
