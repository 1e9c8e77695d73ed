/*
 * Opens the gallery of the girl last given to Refresh when the button is clicked, then hides the
 * dot. Refresh stores that index and sets the lock visuals from its caller's flag, while the dot
 * comes from the store.
 */
#include "dating/GaleryButton.hpp"

#include "dating/FlirtBook.hpp"
#include "dating/Galery.hpp"
#include "engine/Action.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/DataManager.hpp"
#include "framework/StoreKeys.hpp"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    // Calls SetActive only on a real change, so repeated refreshes leave the object alone.
    if (object && object->IsActiveSelf() != shown) {
        object->SetActive(shown);
    }
}
}  // namespace

void GaleryButton::Init() {
    if (!button) {
        return;
    }
    button->onClick.Add(engine::MakeHandler<>(this, this, [this] {
        OpenGalery();
        SetShown(pastille, false);
    }));
}

void GaleryButton::Refresh(int32_t girlIndex, bool isUnlocked) {
    if (shadowLock) {
        shadowLock->SetEnabled(!isUnlocked);
    }
    SetShown(tLimit, !isUnlocked);
    _girlIndex = girlIndex;
    const DataManager* data = dataManager();
    SetShown(pastille, data != nullptr && data->GetBool(keys::NewSelfieKey(girlIndex), false));
}

void GaleryButton::OpenGalery() {
    const DataManager* data = dataManager();
    // Checks the stored level itself; the flag passed to Refresh only drives the visuals.
    if (data == nullptr || data->GetInt(FlirtBook::GetLevelKey(_girlIndex), 0) < FlirtBook::LEVEL_FIRST_SELFIE) {
        return;
    }
    if (galery) {
        galery->Open(_girlIndex);
    }
}
