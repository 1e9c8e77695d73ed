/*
 * Lets the player change name and avatar. The menu switches between showing the name and editing
 * it: EditText opens the input field, Cancel returns to the plain view. ChangeName and SelectIcon
 * post to the server and store the new value only in the success handler, so a failed request
 * leaves the old one in place. OnCreate wires the buttons and builds one row per avatar.
 */
#include "dating/MenuProfil.hpp"

#include <string>

#include "dating/IconSelection.hpp"
#include "dating/StudioRequests.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/LogExcerpt.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/EventManager.hpp"

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// Counts the 16-bit units a UTF-8 text would take, without converting it. "Zoé" followed by a
// four-byte emoji is 8 bytes but 1 + 1 + 1 + 2 = 5 units, just enough for a name. The bytes are
// not checked for being valid UTF-8.
size_t MenuProfil::Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // The top two bits of a continuation byte are 10.
        if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte: counted with its lead
        }
        units += byte >= 0xF0 ? 2 : 1;  // four-byte characters lie past the 16-bit plane: a surrogate pair
    }
    return units;
}

void MenuProfil::Display() {
    AMenu::Display();
    if (tName) {
        tName->text = dating::PlayerName();
    }
    // Leaves an edit that was still open when the menu was last hidden.
    Cancel();
    RefreshIcon();
}

void MenuProfil::EditText() {
    SetShown(bEdit, false);
    if (tName) {
        tName->GetGameObject().SetActive(false);
    }
    if (tInput && tInput->placeholder) {
        tInput->placeholder->text = dating::PlayerName();
    }
    SetShown(bCancel, true);
    SetShown(bValidate, true);
    if (tInput) {
        tInput->GetGameObject().SetActive(true);
        tInput->ActivateInputField();
    }
}

// A name outside the length limits is refused without a message, and the input field stays open.
// It also stays open after a failed request, so the player can try again.
void MenuProfil::ChangeName() {
    if (!dating::IsProfilInit() || !tInput) {
        return;
    }
    const std::string newName = tInput->GetText();
    const size_t length = Utf16Length(newName);
    if (length < NAME_MIN_LENGTH || length > NAME_MAX_LENGTH) {
        return;
    }
    const engine::Ref<MenuProfil> self(this);
    dating::Post(
        "/change-name", dating::StringBody({{"id", dating::PlayerId()}, {"newName", newName}}),
        [self, newName](const std::string& reply) {
            engine::Log::Info("MenuProfil: /change-name answered {}", engine::LogExcerpt(reply));
            // Stored before the menu is tested, so an accepted name is kept even if the menu is
            // gone.
            dating::SetPlayerName(newName);
            if (!self) {
                return;
            }
            if (self->tName) {
                self->tName->text = newName;
            }
            self->Cancel();
        },
        [](const std::string& error) { engine::Log::Warning("MenuProfil: /change-name failed: {}", error); });
}

void MenuProfil::Cancel() {
    SetShown(bEdit, true);
    if (tName) {
        tName->GetGameObject().SetActive(true);
    }
    if (tInput) {
        tInput->GetGameObject().SetActive(false);
    }
    SetShown(bCancel, false);
    SetShown(bValidate, false);
}

// Asks the server to change the avatar. The stored index and the event do not depend on the menu
// still existing; only redrawing its own icon does.
void MenuProfil::SelectIcon(int32_t iconIndex) {
    if (!dating::IsProfilInit()) {
        return;
    }
    const engine::Ref<MenuProfil> self(this);
    dating::Post(
        "/change-infos", dating::StringBody({{"id", dating::PlayerId()}, {"newInfos", std::to_string(iconIndex)}}),
        [self, iconIndex](const std::string& reply) {
            engine::Log::Info("MenuProfil: /change-infos answered {}", engine::LogExcerpt(reply));
            dating::SetSpriteIndex(iconIndex);
            if (self) {
                self->RefreshIcon();
            }
            if (system() != nullptr && system()->eventManager) {
                system()->eventManager->TriggerEvent("onChangeIcon");
            }
        },
        [](const std::string& error) { engine::Log::Warning("MenuProfil: /change-infos failed: {}", error); });
}

void MenuProfil::RefreshIcon() {
    // The sprite name is built from the stored index: 3 gives USER_ICON_3.
    if (icon && assetsManager() != nullptr) {
        icon->sprite = assetsManager()->GetSprite("USER_ICON_" + std::to_string(dating::GetSpriteIndex()));
    }
}

void MenuProfil::OnCreate() {
    if (bEdit) {
        bEdit->onClick.Add(engine::Bind<&MenuProfil::EditText>(this));
    }
    if (bValidate) {
        bValidate->onClick.Add(engine::Bind<&MenuProfil::ChangeName>(this));
    }
    if (bCancel) {
        bCancel->onClick.Add(engine::Bind<&MenuProfil::Cancel>(this));
    }
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuProfil::Hide>(this));
    }
    AssetsManager* assets = assetsManager();
    // Comes after the buttons are wired, so the menu can still be closed when the avatar list
    // cannot be built.
    if (assets == nullptr || !content) {
        return;
    }
    for (size_t j = 0; j < spriteIcons.size(); ++j) {
        // A reference, so the loaded sprite is kept in spriteIcons itself.
        SpriteIcon& entry = spriteIcons[j];
        entry.sprite = assets->GetSprite("USER_ICON_" + std::to_string(entry.index));
        engine::GameObject* row = assets->GetPoolElement("UI", "IconSelection", content.Get(), true);
        IconSelection* selection = row != nullptr ? row->GetComponent<IconSelection>() : nullptr;
        // A row that cannot be made is skipped and the others still appear.
        if (selection == nullptr) {
            continue;
        }
        // Captures the entry's own index by value, not its place in the list: that is the number
        // sent to the server, and the two may differ.
        selection->Init(entry, [self = engine::Ref<MenuProfil>(this), index = entry.index] {
            if (self) {
                self->SelectIcon(index);
            }
        });
    }
}
