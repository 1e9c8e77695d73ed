/*
 * Edits a UTF-8 string in place, with a caret kept as a byte offset on a character boundary. Each
 * frame while focused, Update first looks for a press outside the field, then runs the frame's
 * edits through ApplyEdits, then has Refresh write the text and the blinking caret to the text
 * component. Text from typing and from SetText passes through CleanTyped, which the boundary
 * helpers rely on: they move by skipping continuation bytes.
 */
#include "engine/ui/InputField.hpp"

#include <cmath>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

size_t PreviousBoundary(const std::string& text, size_t at) {
    while (at > 0) {
        --at;
        if (!IsContinuation(text[at])) {
            break;
        }
    }
    return at;
}

size_t NextBoundary(const std::string& text, size_t at) {
    if (at >= text.size()) {
        return text.size();
    }
    ++at;
    while (at < text.size() && IsContinuation(text[at])) {
        ++at;
    }
    return at;
}

size_t CountCharacters(const std::string& text) {
    size_t count = 0;
    for (const char c : text) {
        count += IsContinuation(c) ? 0 : 1;
    }
    return count;
}

// Typed text is outside input: keep whole, valid UTF-8 characters, and no control characters.
std::string CleanTyped(const std::string& typed) {
    std::string clean;
    size_t i = 0;
    while (i < typed.size()) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // The lead byte's top bits give the length: 0xC3 shifted by 5 is 6, so two bytes. 0 marks
        // a byte that cannot start a character.
        const size_t length = lead < 0x80u ? 1 : (lead >> 5) == 0x6u ? 2 : (lead >> 4) == 0xEu ? 3 : (lead >> 3) == 0x1Eu ? 4 : 0;
        bool valid = length != 0 && i + length <= typed.size();
        for (size_t k = 1; valid && k < length; ++k) {
            valid = IsContinuation(typed[i + k]);
        }
        if (!valid) {
            // Only the bad byte is skipped, so a good character right after it is still kept.
            ++i;
            continue;
        }
        if (length > 1 || lead >= 0x20u) {
            clean.append(typed, i, length);
        }
        i += length;
    }
    return clean;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == _text) {
        return;
    }
    SetTextWithoutNotify(std::move(text));
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = CleanTyped(text);
    // The old offset could lie past the new text or inside one of its characters.
    _caret = _text.size();
    Refresh();
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) {
        return;
    }
    _focused = true;
    _caret = _text.size();
    _focusTime = Time::unscaledTime();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    // The flag drops before the event, so a handler that calls this again returns at once and sees
    // the field unfocused.
    _focused = false;
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::Update() {
    if (!_focused) {
        return;
    }
    // This comes before the edits, so text typed in the frame of an outside press is not taken.
    if (PressedElsewhere()) {
        DeactivateInputField();
        return;
    }
    ApplyEdits();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData& data) {
    (void)data;
    ActivateInputField();
}

void InputField::ApplyEdits() {
    const std::vector<TextEdit>& edits = Input::GetTextEdits();
    if (edits.empty()) {
        return;
    }
    // Comparing with a copy gives at most one change event for the frame's edits: typing a letter
    // and deleting it again raises none.
    const std::string before = _text;
    bool submitted = false;
    for (const TextEdit& edit : edits) {
        switch (edit.kind) {
            case TextEditKind::Insert: Insert(edit.text); break;
            case TextEditKind::Backspace:
                if (_caret > 0) {
                    const size_t from = PreviousBoundary(_text, _caret);
                    _text.erase(from, _caret - from);
                    _caret = from;
                }
                break;
            case TextEditKind::Left: _caret = PreviousBoundary(_text, _caret); break;
            case TextEditKind::Right: _caret = NextBoundary(_text, _caret); break;
            case TextEditKind::Home: _caret = 0; break;
            case TextEditKind::End: _caret = _text.size(); break;
            case TextEditKind::Submit: submitted = true; break;
        }
        if (submitted) {
            break;  // what follows Return belongs to whatever has the focus next
        }
    }
    _focusTime = Time::unscaledTime();  // the caret stays lit while typing
    if (_text != before) {
        onValueChanged.Invoke(_text);
    }
    if (submitted) {
        // Listeners get the change first, then the submit, then onEndEdit from the deactivation.
        onSubmit.Invoke(_text);
        DeactivateInputField();
    }
}

bool InputField::PressedElsewhere() const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    for (int i = 0; i < Input::GetTouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        // Only new touches count, so a drag that started inside may leave the field. With no
        // rectangle, each new touch is outside.
        if (touch.phase == TouchPhase::Began &&
            (rect == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rect, touch.position))) {
            return true;
        }
    }
    return false;
}

void InputField::Insert(const std::string& typed) {
    std::string clean = CleanTyped(typed);
    if (characterLimit > 0) {
        // SetText does not apply the limit, so the text may already exceed it, and the unsigned
        // subtraction would then wrap round.
        const size_t room = characterLimit > CountCharacters(_text) ? characterLimit - CountCharacters(_text) : 0;
        size_t end = 0;
        for (size_t taken = 0; end < clean.size() && taken < room; ++taken) {
            // Whole characters are taken: with room for one, "éa" keeps the two bytes of é.
            end = NextBoundary(clean, end);
        }
        clean.resize(end);
    }
    _text.insert(_caret, clean);
    _caret += clean.size();
}

void InputField::Refresh() {
    if (placeholder) {
        placeholder->GetGameObject().SetActive(_text.empty() && !_focused);
    }
    if (!textComponent) {
        return;
    }
    // A full cycle is 1 second: 1.2 seconds after the last edit the remainder is 0.2, lit; after
    // 1.7 it is 0.7, dark.
    const double lit = std::fmod(Time::unscaledTime() - _focusTime, 2.0 * CARET_BLINK_SECONDS);
    if (_focused && lit < CARET_BLINK_SECONDS) {
        textComponent->text = _text.substr(0, _caret) + "|" + _text.substr(_caret);
    } else {
        textComponent->text = _text;
    }
}

}  // namespace engine
