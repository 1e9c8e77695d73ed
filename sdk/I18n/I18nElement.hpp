#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "sdk/BaseManager.hpp"

namespace engine {
class Text;
}

// A text of the kit's windows whose authored content is its key: it shows the key's text in the kit's language
// and follows every change of it.
class I18nElement : public BaseManager {
public:
    void UpdateText();
    const std::string& GetKey() const { return _key; }

protected:
    void OnCreate() override;
    void OnDestroyNotQuitting() override;

private:
    std::string _key;
    engine::Ref<engine::Text> _text;
};
