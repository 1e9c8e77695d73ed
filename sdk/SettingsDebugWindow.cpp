#include "sdk/SettingsDebugWindow.hpp"

namespace {
std::vector<SettingsDebugWindow::DirectDebug>& Buttons() {
    static std::vector<SettingsDebugWindow::DirectDebug> buttons;
    return buttons;
}
}  // namespace

void SettingsDebugWindow::AddDirectCustomDebug(std::string title, std::function<void()> action) {
    Buttons().push_back({std::move(title), std::move(action)});
}

const std::vector<SettingsDebugWindow::DirectDebug>& SettingsDebugWindow::GetDirectCustomDebugs() { return Buttons(); }

bool SettingsDebugWindow::Press(const std::string& title) {
    for (const DirectDebug& b : Buttons()) {
        if (b.title == title && b.action) {
            b.action();
            return true;
        }
    }
    return false;
}

void SettingsDebugWindow::ClearForTests() { Buttons().clear(); }
