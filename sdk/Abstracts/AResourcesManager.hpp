#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/Resources.hpp"

namespace Orvexa {

// The kit's loader of packaged resources. A resource is a text (T = std::string) or a JSON record read by the
// engine's mapper; a record may name its kind for the log lines with `static constexpr RESOURCE_TYPE`.
class AResourcesManager {
public:
    template <class T>
    [[nodiscard]] static std::optional<T> Load(std::string_view path) {
        std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) {
            return std::nullopt;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            engine::Result<T> record = engine::JsonUtility::FromJson<T>(*text);
            if (!record) {
                return std::nullopt;
            }
            return std::move(record).Value();
        }
    }

    // Every resource directly in the folder, keyed by its name without extension; a later one of the same name
    // replaces an earlier one.
    template <class T>
    [[nodiscard]] static std::map<std::string, T> LoadDictionary(std::string_view path) {
        std::map<std::string, T> found;
        for (const std::string& file : engine::Resources::ListFolder(path)) {
            const std::string name = file.substr(0, file.rfind('.'));
            if (std::optional<T> resource = Load<T>(std::string(path) + "/" + file)) {
                found.insert_or_assign(name, std::move(*resource));
            }
        }
        LogLoaded(path, found.size(), TypeName<T>());
        return found;
    }

    // path + startIndex, path + (startIndex + 1), ... up to the first one that is missing.
    template <class T>
    [[nodiscard]] static std::vector<T> LoadIterator(std::string_view path, int startIndex) {
        std::vector<T> found;
        for (int i = startIndex;; ++i) {
            std::optional<T> resource = Load<T>(std::string(path) + std::to_string(i));
            if (!resource) {
                break;
            }
            found.push_back(std::move(*resource));
        }
        LogLoaded(path, found.size(), TypeName<T>());
        return found;
    }

    // The record in the text resource `file`; a default T, with a log line, when there is none.
    template <class T>
    [[nodiscard]] static T LoadJson(std::string_view file) {
        std::optional<std::string> text = engine::Resources::LoadText(file);
        if (!text) {
            DebugLog("[JSON]: " + std::string(file) + " not found !");
            return T{};
        }
        return engine::JsonUtility::FromJson<T>(*text).ValueOr(T{});
    }

    template <class T>
    static void DebugCheckNbResources(std::string_view path, int count) {
        (void)path;
        (void)count;
    }

    static void UnloadUnusedAssets();
    // Logs with the loader's prefix, only when the kit's resource-load logs are on.
    static void DebugLog(std::string_view message);

private:
    template <class T>
    static constexpr std::string_view TypeName() {
        if constexpr (std::is_same_v<T, std::string>) {
            return "TextAsset";
        } else if constexpr (requires { T::RESOURCE_TYPE; }) {
            return T::RESOURCE_TYPE;
        } else {
            return "Object";
        }
    }
    static void LogLoaded(std::string_view path, size_t count, std::string_view typeName);
};

}  // namespace Orvexa
