/*
 * Runs the shape model's JSON loader on arbitrary parsed JSON.
 */
#include "content/ShapeModel.h"
#include "json_loader.h"

LS_JSON_LOADER_FUZZER(ShapeModel::fromJson)
