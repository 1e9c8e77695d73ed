#include "screens/MenuGame.hpp"

void MenuGame::Init() {}
