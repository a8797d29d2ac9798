/*
 * Edits a line of text from queued input while focused. Each update first looks for a press
 * outside the node, then applies the text edits in order; edits that change the text refresh the
 * display before listeners hear of it. Ending by press, submit or disabling goes through
 * deactivateInputField, so onEndEdit fires once per focus.
 */
#include "platform/ui/input_field.h"

#include "platform/backend/backend.h"
#include "platform/backend/input_queue.h"
#include "platform/device/device.h"
#include "platform/graphics/text.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/screen_point.h"
#include "platform/text/line_breaker.h"

namespace platform {

// focused_ is left at its default, so a copy made during editing neither takes input nor reports
// an end of editing.
InputField::InputField(const InputField& other)
    : ComponentOf<InputField>(other), textComponent(other.textComponent),
      placeholder(other.placeholder), contentType(other.contentType),
      characterLimit(other.characterLimit), onValueChanged(other.onValueChanged),
      onSubmit(other.onSubmit), onEndEdit(other.onEndEdit), text_(other.text_) {}

// Replaces the text as given: characterLimit and contentType apply to typed input alone, and
// onValueChanged is not raised.
void InputField::setText(std::string text) {
    text_ = std::move(text);
    showText();
}

void InputField::showText() {
    if (textComponent) {
        textComponent->setText(text_);
    }
    platform::setShown(placeholder, text_.empty());
}

void InputField::setKeyboard(bool open) {
    // Lets a field be disabled when no engine exists.
    if (Engine::exists()) {
        Engine::current().backend().device().setTextInputActive(open);
    }
}

void InputField::activateInputField() {
    if (!isActiveAndEnabled()) {
        return;
    }
    focused_ = true;
    setKeyboard(true);
}

void InputField::deactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a listener that disables or deactivates this field returns at
    // the guard above instead of raising onEndEdit again.
    focused_ = false;
    setKeyboard(false);
    onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData&) {
    activateInputField();
}

void InputField::onDisable() {
    deactivateInputField();
}

// Drops control characters for both content types. A minus sign counts as part of an integer just
// at the start, so typing "1-2" into an empty integer field leaves "12".
bool InputField::accepts(char32_t c, bool atStart) const {
    if (c < 0x20 || c == 0x7F) {
        return false;
    }
    if (contentType == ContentType::IntegerNumber) {
        return (c >= U'0' && c <= U'9') || (c == U'-' && atStart);
    }
    return true;
}

void InputField::insert(const std::string& typed) {
    const auto bounds = characterBoundaries(typed);
    bool changed = false;
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        const std::string piece = typed.substr(bounds[k], bounds[k + 1] - bounds[k]);
        // Measured again for each piece because text_ grows in this loop. The boundaries include
        // the end offset, so characters number one less, and the limit counts characters, not
        // bytes: with limit 3, "ab" plus "cd" becomes "abc".
        const auto decoded = characterBoundaries(text_);
        const int length = static_cast<int>(decoded.size()) - 1;
        if (characterLimit > 0 && length >= characterLimit) {
            break;
        }
        const char32_t c = static_cast<unsigned char>(piece[0]) < 0x80
                               ? static_cast<char32_t>(piece[0])
                               : U'\uFFFD'; // any non-ASCII character is plain text
        if (accepts(c, text_.empty())) {
            text_ += piece;
            changed = true;
        }
    }
    // One notification covers the whole insert, however many characters it brought.
    if (changed) {
        showText();
        onValueChanged.invoke(text_);
    }
}

void InputField::backspace() {
    if (text_.empty()) {
        return;
    }
    const auto bounds = characterBoundaries(text_);
    // The second-to-last boundary is where the last character starts, so a multi-byte character
    // goes as a whole. The empty check above guarantees that this boundary exists.
    text_.erase(bounds[bounds.size() - 2]);
    showText();
    onValueChanged.invoke(text_);
}

void InputField::update() {
    if (!focused_) {
        return;
    }
    const InputQueue& input = Engine::current().backend().input();
    for (const auto& pointer : input.pointerEvents()) {
        if (pointer.action == PointerAction::Down &&
            !rectangleContainsScreenPoint(node(), pointer.position)) {
            deactivateInputField();
            // Text edits queued alongside the outside press are not applied.
            return;
        }
    }
    for (const TextEdit& edit : input.textEdits()) {
        switch (edit.kind) {
        case TextEdit::Kind::Insert:
            insert(edit.text);
            break;
        case TextEdit::Kind::Backspace:
            backspace();
            break;
        case TextEdit::Kind::Submit:
            // Submit is raised before onEndEdit, and the return leaves later edits in the queue's
            // list unapplied.
            onSubmit.invoke(text_);
            deactivateInputField();
            return;
        }
    }
}

// The copy constructor takes pointers and listeners over as they are, so each member that refers
// to scene objects needs its entry here.
void InputField::remapReferences(const CloneMap& map) {
    map.remap(textComponent);
    map.remap(placeholder);
    onValueChanged.remapReferences(map);
    onSubmit.remapReferences(map);
    onEndEdit.remapReferences(map);
}

} // namespace platform
