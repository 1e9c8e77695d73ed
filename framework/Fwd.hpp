#pragma once

// The central classes of every game folder, for headers that only hold references to them.
class ASystem;
class System;
class DataManager;
class ResourcesManager;
class AssetsManager;
class Utilities;
class TranslationUtility;
class CameraBehaviour;
class BrisqManager;
class Player;
class VXManager;
class PopupManager;
class EventManager;
class MenuGame;
class MenuHome;
class MenuLanguage;
class Map;
class AMenu;
class AnimationSetup;
class DeactivateLayoutAfterSetup;
