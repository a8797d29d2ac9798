#pragma once

namespace Tamber {

// The maker's small helpers.
class Utils {
public:
    enum TypeDevice { TD_Tablet = 0, TD_Smartphone = 1 };

    // Tablet when the screen holds a 728 by 90 banner, phone when it holds 320 by 50 (units of
    // 160 dpi); tablet when it holds neither.
    static TypeDevice getTypeDevice();
    static TypeDevice typeOfScreen(float widthPixels, float heightPixels, float density);
};

} // namespace Tamber
