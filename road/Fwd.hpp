#pragma once

class Map;
class Player;
class CameraBehaviour;
class DriverManager;
class CheckpointManager;
class MoneyManager;
