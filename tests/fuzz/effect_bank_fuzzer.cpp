/*
 * Runs the sound effect bank's loader on arbitrary parsed JSON.
 */
#include "audio/SoundsData.h"
#include "json_loader.h"

LS_JSON_LOADER_FUZZER(SoundsData::fromJson)
