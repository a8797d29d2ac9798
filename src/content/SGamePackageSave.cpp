#include "content/SGamePackageSave.h"

#include "content/SSaveLoad.h"

namespace {

std::unique_ptr<SGamePackageSave>& instanceSlot() {
    static std::unique_ptr<SGamePackageSave> instance;
    return instance;
}

} // namespace

SGamePackageSave& SGamePackageSave::GetInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<SGamePackageSave>();
        SSaveLoad::pkgInstance = slot.get();
    }
    return *slot;
}

SGamePackageSave* SGamePackageSave::current() {
    return instanceSlot().get();
}

void SGamePackageSave::DestroyInstance() {
    if (SSaveLoad::pkgInstance == instanceSlot().get()) {
        SSaveLoad::pkgInstance = nullptr;
    }
    instanceSlot().reset();
}
