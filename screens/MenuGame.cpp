#include "screens/MenuGame.hpp"

#include "road/MoneyManager.hpp"

void MenuGame::Init() {
    if (moneyManager) {
        moneyManager->Reset();  // the price table and one income handler per heart level for the new map
    }
}
