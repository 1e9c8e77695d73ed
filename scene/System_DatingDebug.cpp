/*
 * Adds entries to the debug window that open the dating screens directly. Each entry is a callback
 * holding its own reference to the game screen, and it checks the path to its target before
 * opening it. Where a girl is needed, the first flirt spot supplies her index, except that the
 * comments entry prefers whatever the gallery is showing.
 */
#include "scene/System.hpp"

#include "dating/CardMenu.hpp"
#include "dating/CardPopup.hpp"
#include "dating/CardSelection.hpp"
#include "dating/CommentsSection.hpp"
#include "dating/Galery.hpp"
#include "dating/MenuProfil.hpp"
#include "dating/MenuShop.hpp"
#include "engine/GameObject.hpp"
#include "framework/DataManager.hpp"
#include "framework/StoreKeys.hpp"
#include "screens/MenuGame.hpp"
#include "sdk/Settings/SettingsDebugWindow.hpp"

namespace {

// The girl of the first flirt spot: the one every game has.
int32_t FirstGirl() {
    const DataManager* data = BrisqBehaviour::dataManager();
    // Falls back to girl 0 both when there is no data manager and when checkpoint 0 has no saved
    // entry.
    return data != nullptr ? data->GetInt(keys::CheckpointKey(0), 0) : 0;
}

}  // namespace

// Nothing in the game opens these screens: the debug window does, for whoever needs to see them.
void System::SetupDatingDebug() {
    // The callbacks capture this local copy and not the system, so they see the game screen as it
    // was at registration.
    const engine::Ref<MenuGame> game = menuGame;
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Card shop", [game] {
        if (game && game->shop) {
            game->shop->Open();
        }
    });
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Date screen", [game] {
        if (game && game->cardSelection) {
            game->cardSelection->Open(FirstGirl());
        }
    });
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Selfie gallery", [game] {
        if (game && game->galery) {
            game->galery->Open(FirstGirl());
        }
    });
    for (int32_t colour = 0; colour < static_cast<int32_t>(CardPopup::COLORS.size()); ++colour) {
        const std::string title = std::string(CardPopup::COLORS[static_cast<size_t>(colour)]) + " package";
        // colour is captured by value, so each entry keeps the index it was made with and opens
        // the package named in its title.
        SettingsDebugWindow::AddDirectCustomDebug(*this, title, [game, colour] {
            if (game && game->cardPopup) {
                game->cardPopup->OpenMenu(colour);
            }
        });
    }
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Selfie comments", [game] {
        if (!game || !game->galery || !game->galery->commentsSection) {
            return;
        }
        const Galery& galery = *game->galery;
        CommentsSection& comments = *galery.commentsSection;
        // An active gallery supplies its current girl and selfie. Otherwise the first girl and
        // selfie 0 are used, so the comments can be opened without visiting the gallery.
        const int32_t girl = galery.GetGameObject().IsActiveSelf() ? galery.GetGirlIndex() : FirstGirl();
        // Both initialisers run before Display, so the section appears with its content for the
        // same girl.
        comments.InitMyComments(girl);
        comments.Init(girl, galery.GetGameObject().IsActiveSelf() ? galery.GetSelfieIndex() : 0);
        comments.Display();
    });
    SettingsDebugWindow::AddDirectCustomDebug(*this, "Player profile", [game] {
        // The chain is tested from left to right, and a missing link stops it before the next one
        // is read.
        if (game && game->galery && game->galery->commentsSection && game->galery->commentsSection->menuProfil) {
            game->galery->commentsSection->menuProfil->Display();
        }
    });
}
