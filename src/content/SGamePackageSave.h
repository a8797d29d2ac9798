#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The progress record: which figures are completed, whether the first-run tutorial is still due,
// and the chosen language. One per process; its field order is the key order of the save file.
class SGamePackageSave {
public:
    static constexpr int kShapeCount = 40;
    static constexpr std::int32_t kNoLanguage = -1;

    std::vector<bool> shapes = std::vector<bool>(kShapeCount, false);
    bool tutorial = true;
    std::int32_t langSelected = kNoLanguage;

    SGamePackageSave() = default;
    SGamePackageSave(const SGamePackageSave&) = default;
    SGamePackageSave& operator=(const SGamePackageSave&) = default;
    // The store forgets a record that ends.
    ~SGamePackageSave();

    // The record; the first call creates it and makes it the save target.
    static SGamePackageSave& GetInstance();
    // The record once created, or none.
    static SGamePackageSave* current();

    // Ends the record as a process exit does, so a new run can start over (tests and restarts).
    static void DestroyInstance();
};
