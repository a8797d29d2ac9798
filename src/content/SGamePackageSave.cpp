/*
 * Creates the progress record on first use and keeps the store's unowned pointer in step with its
 * life: creation sets the pointer, destruction clears it.
 */
#include "content/SGamePackageSave.h"

#include "content/SSaveLoad.h"
#include "platform/core/process_state.h"

using Record = platform::ProcessSingleton<SGamePackageSave>;

SGamePackageSave::~SGamePackageSave() {
    // Copies of the record run this destructor too, and must leave the pointer alone unless they
    // are the save target.
    if (SSaveLoad::pkgInstance == this) {
        SSaveLoad::pkgInstance = nullptr;
    }
}

SGamePackageSave& SGamePackageSave::GetInstance() {
    if (SGamePackageSave* made = Record::existing()) {
        return *made;
    }
    SGamePackageSave& record = Record::get();
    SSaveLoad::pkgInstance = &record;
    return record;
}

SGamePackageSave* SGamePackageSave::current() {
    return Record::existing();
}

void SGamePackageSave::DestroyInstance() {
    Record::destroy();
}
