#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Device.hpp"
#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"
#include "framework/LanguageCodes.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The language menu; chooses the language on the first run from the system language.
class MenuLanguage : public AMenu {
public:
    static constexpr const std::array<const char*, 18>& LANGUAGE_CODES = ::LANGUAGE_CODES;

    int GetExecutionOrder() const override { return -11; }

    // The language index a system language maps to on the first run ("br" is only chosen in the menu).
    static int32_t IndexOfSystemLanguage(engine::SystemLanguage language);

    void Init();
    void SetButtons();
    void Display() override;
    void Refresh();
    void LoadTranslation(const std::string& code);
    void LoadGirlsChat();
    void ChooseLanguage(int32_t index);

    std::vector<engine::Ref<engine::Button>> bLang;
    engine::Ref<engine::Button> bOpen;
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Image> iFlag;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tClose;  // the close button's label

private:
    void ShowFlag(int32_t index);
};
