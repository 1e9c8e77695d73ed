/*
 * Keeps one list of titled actions for the whole process, each tied to an owner object. Adding,
 * listing and pressing all go through LiveButtons, which first erases the entries whose owner is
 * gone. Adding also registers Clear as a teardown with the current engine.
 */
#include "sdk/SettingsDebugWindow.hpp"

#include "engine/Engine.hpp"

namespace {

std::vector<SettingsDebugWindow::DirectDebug>& Buttons() {
    static std::vector<SettingsDebugWindow::DirectDebug> buttons;
    return buttons;
}

std::vector<SettingsDebugWindow::DirectDebug>& LiveButtons() {
    std::erase_if(Buttons(), [](const SettingsDebugWindow::DirectDebug& b) { return !b.owner; });
    return Buttons();
}

}  // namespace

void SettingsDebugWindow::AddDirectCustomDebug(engine::Object& owner, std::string title,
                                               std::function<void()> action) {
    LiveButtons().push_back({engine::Ref<engine::Object>(&owner), std::move(title), std::move(action)});
    engine::Engine::Current().AddTeardown(&Buttons(), &SettingsDebugWindow::Clear);
}

const std::vector<SettingsDebugWindow::DirectDebug>& SettingsDebugWindow::GetDirectCustomDebugs() {
    return LiveButtons();
}

bool SettingsDebugWindow::Press(const std::string& title) {
    // a button's action may add buttons: find it first, then run a copy
    for (const DirectDebug& b : LiveButtons()) {
        // An entry without an action is passed over, so a later one with the same title can still
        // run.
        if (b.title == title && b.action) {
            const std::function<void()> action = b.action;
            action();
            // Leave at once: the action may have changed the list, and the loop's iterators would
            // no longer be valid.
            return true;
        }
    }
    return false;
}

void SettingsDebugWindow::Clear() { Buttons().clear(); }
