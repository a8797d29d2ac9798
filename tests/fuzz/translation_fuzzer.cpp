/*
 * Runs the translation table's loader on arbitrary parsed JSON.
 */
#include "json_loader.h"
#include "localisation/TranslationData.h"

LS_JSON_LOADER_FUZZER(TranslationData::fromJson)
