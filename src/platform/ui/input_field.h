#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <string>

namespace platform {

class Text;
class Node;

// A one-line text entry. A click (or `activateInputField`) focuses it and opens the keyboard,
// on screen where the device has one; typed text goes in, backspace takes the last character
// out, and the return key submits. A press anywhere else ends the editing.
class InputField : public ComponentOf<InputField>, public PointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    // Shows the text; shown instead while the text is empty.
    Text* textComponent = nullptr;
    Node* placeholder = nullptr;
    ContentType contentType = ContentType::Standard;
    // Characters at most; 0 for no limit.
    int characterLimit = 0;

    // The text after each change.
    Event<std::string> onValueChanged;
    // The text when the return key was pressed.
    Event<std::string> onSubmit;
    // The text whenever editing ends, submitted or not.
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool isFocused() const { return focused_; }

    void activateInputField();
    void deactivateInputField();
    // Focuses the field as the one being edited (same as activating it).
    void select() { activateInputField(); }

    void onPointerClick(PointerEventData& event) override;
    void remapReferences(const CloneMap& map) override;

    InputField() = default;
    // A copy holds the text but not the focus.
    InputField(const InputField& other);

protected:
    void update() override;
    void onDisable() override;

private:
    bool accepts(char32_t c, bool atStart) const;
    void insert(const std::string& typed);
    void backspace();
    void showText();
    void setKeyboard(bool open);

    std::string text_;
    bool focused_ = false;
};

} // namespace platform
