/*
 * Shows or hides the panel through its own game object's active flag; Init links the close button
 * to Close.
 */
#include "road/MenuBuildings.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"

void MenuBuildings::Init() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuBuildings::Close>(this));
    }
}

void MenuBuildings::Open() { GetGameObject().SetActive(true); }

void MenuBuildings::Close() { GetGameObject().SetActive(false); }

void MenuBuildings::Collect() {}
