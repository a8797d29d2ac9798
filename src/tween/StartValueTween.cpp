/*
 * Runs AddPlayTween when it is requested by name, returning true even if the argument gives no
 * number; other names go to ValueTween.
 */
#include "tween/StartValueTween.h"

bool StartValueTween::runOperation(std::string_view operation,
                                   const platform::OperationArgument& arg) {
    if (operation == "AddPlayTween") {
        if (auto amount = numberOf(arg)) {
            AddPlayTween(*amount);
        }
        return true;
    }
    return ValueTween::runOperation(operation, arg);
}
