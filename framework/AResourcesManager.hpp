#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/JsonUtility.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Templates.hpp"
#include "framework/BrisqBehaviour.hpp"

// A packaged template, addressed by its resource path.
struct TemplateAsset {
    std::string path;
    bool operator==(const TemplateAsset&) const = default;
};

namespace Brisqwell {

// Loads packaged resources by path.
class AResourcesManager : public BrisqBehaviour {
public:
    // A template registered at `path`, or none.
    static std::optional<TemplateAsset> Load(std::string_view path) {
        if (!engine::Templates::Has(path)) {
            return std::nullopt;
        }
        return TemplateAsset{std::string(path)};
    }

    // The text resource `file` read into a T; none, with a log line, when there is no such resource.
    template <class T>
    static std::optional<T> LoadJson(std::string_view file) {
        std::optional<std::string> text = engine::Resources::LoadText(file);
        if (!text) {
            engine::Log::Error("[ JSON: {} NOT FOUND !", file);
            return std::nullopt;
        }
        engine::Result<T> record = engine::JsonUtility::FromJson<T>(*text);
        if (!record) {
            return std::nullopt;
        }
        return std::move(record).Value();
    }
};

}  // namespace Brisqwell
