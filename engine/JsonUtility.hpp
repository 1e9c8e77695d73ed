#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Result.hpp"

namespace engine {

enum class JsonKind { Null, Bool, Number, String, Array, Object };

// A JSON document or a part of one, for content whose shape is only known at run time.
// A value type: copies and parts share the parsed text until one of them is changed.
// Reads never fail: a missing key or index reads as null, and a typed read of the wrong kind gives its fallback.
class JsonValue {
public:
    JsonValue();  // null
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    // Malformed text (a NUL byte anywhere counts), or text nested deeper than MAXIMUM_DEPTH, is an error
    // result; nothing is thrown.
    [[nodiscard]] static Result<JsonValue> Parse(std::string_view text);
    static constexpr int MAXIMUM_DEPTH = 512;

    static JsonValue MakeObject();
    static JsonValue MakeArray();
    static JsonValue MakeString(std::string_view text);
    static JsonValue MakeBool(bool value);
    static JsonValue MakeInt(int64_t value);
    static JsonValue MakeFloat(float value);    // written with the shortest digits that read back as the float
    static JsonValue MakeDouble(double value);  // a value that is not finite is written as null

    JsonKind Kind() const;
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsBool() const { return Kind() == JsonKind::Bool; }
    bool IsNumber() const { return Kind() == JsonKind::Number; }
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsObject() const { return Kind() == JsonKind::Object; }

    bool Has(std::string_view key) const;  // false for anything but an object
    JsonValue Get(std::string_view key) const;
    JsonValue At(size_t index) const;       // array elements only
    size_t Size() const;                    // elements of an array, members of an object, 0 for the rest
    std::vector<std::string> Keys() const;  // in document order
    std::vector<std::pair<std::string, JsonValue>> Members() const;  // in document order

    // An integer read takes a whole number that fits; 3.5 or 1e30 give the fallback.
    std::string AsString(std::string_view fallback = {}) const;
    int32_t AsInt(int32_t fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const;  // a number beyond float gives the fallback
    double AsDouble(double fallback = 0.0) const;
    bool AsBool(bool fallback = false) const;

    // Set on null makes an object and Push on null an array; on any other kind they log and do nothing.
    void Set(std::string_view key, JsonValue value);  // an existing key keeps its place
    void SetString(std::string_view key, std::string_view text) { Set(key, MakeString(text)); }
    void Push(JsonValue value);

    std::string Dump() const;  // compact; text that is not UTF-8 is written with replacement characters

private:
    explicit JsonValue(std::shared_ptr<void> node);
    const std::shared_ptr<void>& EditableNode();

    // The nlohmann value; it aliases the whole document it lives in, which it keeps alive.
    std::shared_ptr<void> _node;
};

// One field of a record, named by its JSON key: `engine::JsonField("index", &GirlDictionary::index)`.
template <class Record, class Field>
struct JsonField {
    constexpr JsonField(std::string_view fieldName, Field Record::*fieldMember)
        : name(fieldName), member(fieldMember) {}

    std::string_view name;
    Field Record::*member;
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

template <class T>
struct IsTextMap : std::false_type {};
template <class T, class Compare, class Allocator>
struct IsTextMap<std::map<std::string, T, Compare, Allocator>> : std::true_type {};

template <class T>
concept Record = requires {
    T::JsonFields();
};

template <class T>
constexpr bool UNSUPPORTED = false;

template <class T>
constexpr JsonKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return JsonKind::Bool;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return JsonKind::String;
    } else if constexpr (IsVector<T>::value) {
        return JsonKind::Array;
    } else if constexpr (IsTextMap<T>::value || Record<T>) {
        return JsonKind::Object;
    } else {
        return JsonKind::Number;
    }
}

// Parses for the mapper: malformed text, or a root of another kind, is logged and an error.
Result<JsonValue> ParseRoot(std::string_view text, JsonKind expected);
std::string Failure(std::string_view what);  // logs and gives the error text

template <class T>
void Read(const JsonValue& json, T& out);

template <class T>
void ReadElements(const JsonValue& json, T& out) {
    if (!json.IsArray()) {
        return;
    }
    T items;
    items.reserve(json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
        typename T::value_type item{};  // an element of the wrong kind stays a default one
        Read(json.At(i), item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

template <class T>
void ReadMembers(const JsonValue& json, T& out) {
    if (!json.IsObject()) {
        return;
    }
    T entries;
    for (const auto& [key, value] : json.Members()) {
        typename T::mapped_type item{};
        Read(value, item);
        entries.insert_or_assign(key, std::move(item));
    }
    out = std::move(entries);
}

// Reads `json` into `out` where the kinds match; otherwise `out` keeps what it holds.
template <class T>
void Read(const JsonValue& json, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = json.AsBool(out);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        out = json.AsInt(out);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        out = json.AsInt64(out);
    } else if constexpr (std::is_same_v<T, float>) {
        out = json.AsFloat(out);
    } else if constexpr (std::is_same_v<T, double>) {
        out = json.AsDouble(out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.IsString()) {
            out = json.AsString();
        }
    } else if constexpr (IsVector<T>::value) {
        ReadElements(json, out);
    } else if constexpr (IsTextMap<T>::value) {
        ReadMembers(json, out);
    } else if constexpr (Record<T>) {
        if (json.IsObject()) {
            std::apply([&](const auto&... field) { (Read(json.Get(field.name), out.*(field.member)), ...); },
                       T::JsonFields());
        }
    } else {
        static_assert(UNSUPPORTED<T>,
                      "JSON fields are bool, int32_t, int64_t, float, double, std::string, "
                      "std::vector, std::map<std::string, T> or records with JsonFields()");
    }
}

template <class T>
JsonValue Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return JsonValue::MakeBool(value);
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        return JsonValue::MakeInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonValue::MakeFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return JsonValue::MakeDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return JsonValue::MakeString(value);
    } else if constexpr (IsVector<T>::value) {
        JsonValue items = JsonValue::MakeArray();
        for (const auto& item : value) {
            items.Push(Write(item));
        }
        return items;
    } else if constexpr (IsTextMap<T>::value) {
        JsonValue entries = JsonValue::MakeObject();
        for (const auto& [key, item] : value) {
            entries.Set(key, Write(item));
        }
        return entries;
    } else if constexpr (Record<T>) {
        JsonValue fields = JsonValue::MakeObject();
        std::apply([&](const auto&... field) { (fields.Set(field.name, Write(value.*(field.member))), ...); },
                   T::JsonFields());
        return fields;
    } else {
        static_assert(UNSUPPORTED<T>,
                      "JSON fields are bool, int32_t, int64_t, float, double, std::string, "
                      "std::vector, std::map<std::string, T> or records with JsonFields()");
    }
}

}  // namespace json_detail

// Records to and from JSON text, with their field names as keys. A record declares its fields once:
//     static constexpr auto JsonFields() {
//         return std::make_tuple(engine::JsonField("index", &GirlDictionary::index), ...);
//     }
// Reading: a missing field or one of the wrong kind keeps its default; unknown keys are ignored;
// malformed text is a logged error result. Writing: fields in declaration order, maps in key order.
class JsonUtility {
public:
    template <class T>
    [[nodiscard]] static Result<T> FromJson(std::string_view text) {
        Result<JsonValue> root = json_detail::ParseRoot(text, json_detail::KindOf<T>());
        if (!root) {
            return Result<T>::Failure(root.Error());
        }
        try {
            return FromJsonValue<T>(*root);
        } catch (const std::exception& error) {  // only running out of memory can land here
            return Result<T>::Failure(json_detail::Failure(error.what()));
        }
    }

    template <class T>
    static T FromJsonValue(const JsonValue& json) {
        T value{};
        json_detail::Read(json, value);
        return value;
    }

    template <class T>
    static std::string ToJson(const T& value) {
        return ToJsonValue(value).Dump();
    }

    template <class T>
    static JsonValue ToJsonValue(const T& value) {
        return json_detail::Write(value);
    }
};

}  // namespace engine
