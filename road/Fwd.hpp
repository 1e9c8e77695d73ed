/*
 * Declares the road classes without defining them, enough for headers that only hold pointers or
 * references.
 */
#pragma once

class Map;
class Player;
class CameraBehaviour;
class DriverManager;
class CheckpointManager;
class MoneyManager;
class HeartPopup;
class AddButton;
class MergeButton;
class CheckpointButton;
class ExpandButton;
class LockButton;
class BoostButton;
class RosesManager;
class MenuRebirth;
class Tutorial;
