/*
 * Runs the narration bank's loader on arbitrary parsed JSON.
 */
#include "json_loader.h"
#include "localisation/TrSoundsData.h"

LS_JSON_LOADER_FUZZER(TrSoundsData::fromJson)
