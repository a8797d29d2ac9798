#pragma once

#include "audio/BankSoundState.h"
#include "audio/SoundsData.h"

// An effect of an indexed bank tied to an animation state.
class SoundStateMachine : public BankSoundState<SoundsData, int, SoundStateMachine> {};
