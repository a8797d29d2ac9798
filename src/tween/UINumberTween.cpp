/*
 * Turns each value of a running number tween into text and puts it on the label found in awake().
 * The base calls show() for every step, and textOf() picks between the bare number and the
 * composite format.
 */
#include "tween/UINumberTween.h"

#include "platform/core/log.h"
#include "platform/graphics/text.h"
#include "tween/NumberFormat.h"

#include <cmath>

void UINumberTween::awake() {
    _text = drivenElement<platform::Text>("UINumberTween", "text label");
}

void UINumberTween::show(float value) {
    if (_text) {
        _text->setText(textOf(value));
    }
}

std::string UINumberTween::textOf(float value) {
    // Floor goes towards minus infinity, not towards zero: 2.9 shows as 2, but -2.5 shows as -3.
    const double n = ForceInteger ? std::floor(static_cast<double>(value)) : value;
    if (StringFormat.empty()) {
        return numberText(n, ForceInteger);
    }
    if (auto text = formatComposite(StringFormat, n, ForceInteger)) {
        return *text;
    }
    // StringFormat is not empty here, so the first bad format always differs from the empty
    // reportedFormat_. Without this check the warning would repeat on every step of a run.
    if (reportedFormat_ != StringFormat) {
        reportedFormat_ = StringFormat;
        platform::Log::warning("UINumberTween on \"" + nodeName() + "\" cannot read the format \"" +
                               StringFormat + "\"; it shows the bare number");
    }
    return numberText(n, ForceInteger);
}

void UINumberTween::remapReferences(const platform::CloneMap& map) {
    map.remap(_text);
    // The base remaps OnStart and OnCompleted.
    StartValueTween::remapReferences(map);
}
