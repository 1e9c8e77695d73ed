/*
 * Shows and hides a menu by switching its game object's active state.
 */
#include "framework/AMenu.hpp"

#include "engine/GameObject.hpp"

void AMenu::Display() { GetGameObject().SetActive(true); }

void AMenu::Hide() { GetGameObject().SetActive(false); }
