#pragma once

#include <cstddef>
#include <string>

#include "engine/Action.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Text;

// A one-line text the player types into. A tap focuses it; while focused it takes the frame's typed text (any
// script, from the system's text input) at its caret, Backspace removes the character before the caret, the
// arrows, Home and End move the caret, and Return submits and lets go of the focus. A press anywhere else lets
// go too. The placeholder shows while the text is empty and the field is not focused.
class InputField : public Selectable {
public:
    static constexpr float CARET_BLINK_SECONDS = 0.5f;  // real time, on then off

    Ref<Text> textComponent;  // shows the text, with the caret while focused
    Ref<Text> placeholder;
    size_t characterLimit = 0;  // in characters; 0: no limit
    Action<const std::string&> onValueChanged;
    Action<const std::string&> onSubmit;   // Return while focused
    Action<const std::string&> onEndEdit;  // the focus went, by Return or a press elsewhere

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);  // raises onValueChanged when it differs
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return _focused; }
    size_t GetCaretPosition() const { return _caret; }  // bytes into the text, on a character boundary
    void ActivateInputField();
    void DeactivateInputField();

protected:
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    void ApplyEdits();
    bool PressedElsewhere() const;
    void Insert(const std::string& typed);
    void Refresh();

    std::string _text;
    size_t _caret = 0;
    bool _focused = false;
    double _focusTime = 0.0;  // real time the focus came, the caret's blink starts there
};

}  // namespace engine
