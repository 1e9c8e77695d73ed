/*
 * Wraps nlohmann's ordered JSON in JsonValue, a handle that points at one node and shares
 * ownership of the whole document around it. Reads hand out further handles into the same
 * document, and a read of the wrong kind gives a fallback or an empty value instead of throwing.
 * Set and Push go through EditableNode, which first copies a node whose document has other
 * holders. Text enters through Parse, which scans it before the library sees it, and ParseRoot
 * adds a check of the top-level kind. An empty handle stands for JSON null.
 */
#include "engine/JsonUtility.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"

namespace engine {
namespace {

// Ordered, so that keys read back in document order.
using Json = nlohmann::ordered_json;

// Reads go through this too; only EditableNode hands it out for writing, once the document is unshared.
Json& NodeOf(const std::shared_ptr<void>& node) {
    // The node must not be null, so callers check the kind or the pointer first. The cast is valid
    // because MakeDocument and PartOf both store the address of a Json.
    return *static_cast<Json*>(node.get());
}

// A part of a document: shares its owner, so taking one copies nothing.
std::shared_ptr<void> PartOf(const std::shared_ptr<void>& document, Json& node) {
    // The aliasing constructor points at the part but counts as an owner of the document. A held
    // part therefore keeps the document alive and raises the use count that the writing methods
    // test.
    return std::shared_ptr<void>(document, &node);
}

std::shared_ptr<void> MakeDocument(Json json) {
    return std::make_shared<Json>(std::move(json));
}

const char* KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return "a boolean";
        case JsonKind::Number:
            return "a number";
        case JsonKind::String:
            return "a string";
        case JsonKind::Array:
            return "an array";
        case JsonKind::Object:
            return "an object";
    }
    return "a value";
}

// Copies, dumps and comparisons of nlohmann values recurse, so a hostile depth is refused before parsing;
// nlohmann also stops at a NUL as if the text ended there, which would let trailing bytes through.
const char* RefusalBeforeParsing(std::string_view text) {
    // Brackets inside strings do not count towards the depth, and an escaped quote does not end a
    // string. A depth of exactly MAXIMUM_DEPTH passes. Missing or mismatched brackets are left for
    // the parser to report.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\0') {
            return "a NUL byte";
        }
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonValue::MAXIMUM_DEPTH) {
                return "nesting too deep";
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return nullptr;
}

// nlohmann prefixes its messages with an exception id that says nothing to a reader of the log.
std::string WithoutExceptionId(const char* message) {
    // For example, "[json.exception.parse_error.101] parse error" becomes "parse error". Text
    // without that prefix or its closing bracket is returned whole.
    std::string_view text = message;
    if (text.starts_with("[json.exception.")) {
        const size_t end = text.find("] ");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

std::string Excerpt(std::string_view text) {
    // The limit counts bytes: a text of 61 is cut to 60 and gains three dots.
    constexpr size_t LENGTH = 60;
    return text.size() <= LENGTH ? std::string(text) : std::string(text.substr(0, LENGTH)) + "...";
}

}  // namespace

JsonValue::JsonValue() = default;
// Copying shares the node, not its contents; the two handles part when one of them is written to.
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(std::shared_ptr<void> node) : _node(std::move(node)) {}

Result<JsonValue> JsonValue::Parse(std::string_view text) {
    if (const char* refusal = RefusalBeforeParsing(text)) {
        return Result<JsonValue>::Failure(refusal);
    }
    // The library reports malformed text by throwing; the exception stops here and becomes a
    // failed Result.
    try {
        return JsonValue(MakeDocument(Json::parse(text.begin(), text.end())));
    } catch (const std::exception& error) {
        return Result<JsonValue>::Failure(WithoutExceptionId(error.what()));
    }
}

JsonValue JsonValue::MakeObject() {
    return JsonValue(MakeDocument(Json::object()));
}

JsonValue JsonValue::MakeArray() {
    return JsonValue(MakeDocument(Json::array()));
}

JsonValue JsonValue::MakeString(std::string_view text) {
    return JsonValue(MakeDocument(Json(std::string(text))));
}

JsonValue JsonValue::MakeBool(bool value) {
    return JsonValue(MakeDocument(Json(value)));
}

JsonValue JsonValue::MakeInt(int64_t value) {
    return JsonValue(MakeDocument(Json(value)));
}

JsonValue JsonValue::MakeFloat(float value) {
    // Infinity and NaN have no JSON digits to shorten, so they skip the round trip through text;
    // nlohmann dumps them as null.
    if (!std::isfinite(value)) {
        return MakeDouble(value);
    }
    // 0.1f widened to double would be written 0.10000000149011612; its own shortest digits read as 0.1
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof(digits), value);
    double widened = value;
    std::from_chars(digits, written.ptr, widened);
    return MakeDouble(widened);
}

JsonValue JsonValue::MakeDouble(double value) {
    return JsonValue(MakeDocument(Json(value)));
}

JsonKind JsonValue::Kind() const {
    if (!_node) {
        // An empty handle has no node to ask for a type, so it is answered before NodeOf.
        return JsonKind::Null;
    }
    switch (NodeOf(_node).type()) {
        case Json::value_t::boolean:
            return JsonKind::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return JsonKind::Number;
        case Json::value_t::string:
            return JsonKind::String;
        case Json::value_t::array:
            return JsonKind::Array;
        case Json::value_t::object:
            return JsonKind::Object;
        default:
            return JsonKind::Null;
    }
}

bool JsonValue::Has(std::string_view key) const {
    // True also for a member whose value is null, which Get alone cannot tell from a missing one.
    return IsObject() && NodeOf(_node).contains(key);
}

// The result shares this document but is not a way to edit it: calling Set on the result copies
// that part first, so this object keeps its old value. To change a nested value, edit the part and
// Set it back.
JsonValue JsonValue::Get(std::string_view key) const {
    if (!IsObject()) {
        return {};
    }
    Json& object = NodeOf(_node);
    // The lookup uses find because operator[] on a mutable object would insert a missing key,
    // turning a read into a write.
    const auto found = object.find(key);
    if (found == object.end()) {
        return {};
    }
    return JsonValue(PartOf(_node, *found));
}

JsonValue JsonValue::At(size_t index) const {
    if (!IsArray() || index >= NodeOf(_node).size()) {
        return {};
    }
    return JsonValue(PartOf(_node, NodeOf(_node)[index]));
}

size_t JsonValue::Size() const {
    // nlohmann reports a size of 1 for a string or number; here anything but an array or object
    // has size 0.
    return IsArray() || IsObject() ? NodeOf(_node).size() : 0;
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (IsObject()) {
        keys.reserve(NodeOf(_node).size());
        for (const auto& member : NodeOf(_node).items()) {
            keys.push_back(member.key());
        }
    }
    return keys;
}

// Each returned value shares the document, so the list may outlive this handle. While it is held,
// a write through this handle works on a copy.
std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string, JsonValue>> members;
    if (IsObject()) {
        members.reserve(NodeOf(_node).size());
        for (const auto& member : NodeOf(_node).items()) {
            members.emplace_back(member.key(), JsonValue(PartOf(_node, member.value())));
        }
    }
    return members;
}

std::string JsonValue::AsString(std::string_view fallback) const {
    if (!IsString()) {
        return std::string(fallback);
    }
    return NodeOf(_node).get_ref<const std::string&>();
}

int32_t JsonValue::AsInt(int32_t fallback) const {
    // The sentinel lies outside the 32-bit range, so a value that is not a usable integer ends in
    // the same fallback as one too large, such as 3000000000.
    const int64_t wide = AsInt64(std::numeric_limits<int64_t>::min());
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        return fallback;  // also when AsInt64 gave its own fallback
    }
    return static_cast<int32_t>(wide);
}

int64_t JsonValue::AsInt64(int64_t fallback) const {
    if (!IsNumber()) {
        return fallback;
    }
    const Json& number = NodeOf(_node);
    switch (number.type()) {
        case Json::value_t::number_integer:
            return number.get<int64_t>();
        case Json::value_t::number_unsigned: {
            // Non-negative integers are parsed as unsigned, so 9223372036854775808 arrives here
            // and gives the fallback, being one above the signed maximum.
            const uint64_t value = number.get<uint64_t>();
            return value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(value)
                                                                                       : fallback;
        }
        default: {
            // 2^63 is exact in a double; the range check keeps the cast defined
            const double value = number.get<double>();
            // A float is accepted when it has no fraction: 3.0 gives 3 and 3.5 the fallback. NaN
            // fails too, as it never equals itself.
            const bool whole = std::trunc(value) == value;
            return whole && value >= -9223372036854775808.0 && value < 9223372036854775808.0
                       ? static_cast<int64_t>(value)
                       : fallback;
        }
    }
}

float JsonValue::AsFloat(float fallback) const {
    // Infinity serves as the sentinel for "not a number", so a stored infinity also gives the
    // fallback, as does 1e39, which is beyond a float's range.
    const double value = AsDouble(std::numeric_limits<double>::infinity());
    if (std::isinf(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return fallback;
    }
    return static_cast<float>(value);
}

double JsonValue::AsDouble(double fallback) const {
    if (!IsNumber()) {
        return fallback;
    }
    // Integers above 2^53 may be rounded: 9007199254740993 reads as 9007199254740992. AsInt64
    // keeps them exact.
    return NodeOf(_node).get<double>();
}

bool JsonValue::AsBool(bool fallback) const {
    return IsBool() ? NodeOf(_node).get<bool>() : fallback;
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    // Null turns into a new object that belongs to this handle alone. Writing to the result of a
    // Get that found nothing therefore does not add the member to the object searched.
    if (IsNull()) {
        *this = MakeObject();
    }
    if (!IsObject()) {
        Log::Warning("JsonValue: cannot set \"{}\" on {}, left as it is", key, KindName(Kind()));
        return;
    }
    // This comes before the count test below. If the value is a part of this same document, the
    // copy made here moves this handle off the old document, which may leave the value as its sole
    // owner and free to be moved from.
    Json& object = NodeOf(EditableNode());
    Json& slot = object[std::string(key)];
    if (value._node.use_count() == 1) {
        slot = std::move(NodeOf(value._node));  // nobody else sees it: take it
    } else {
        // An empty handle has a use count of 0 and comes here, where the null check keeps NodeOf
        // from following a null pointer. A shared value is copied in full.
        slot = value.IsNull() ? Json() : NodeOf(value._node);
    }
}

void JsonValue::Push(JsonValue value) {
    if (IsNull()) {
        *this = MakeArray();
    }
    if (!IsArray()) {
        Log::Warning("JsonValue: cannot push onto {}, left as it is", KindName(Kind()));
        return;
    }
    // Pushing an array onto itself makes no cycle: the argument is a second holder, so this handle
    // gets a copy and [1] becomes [1,[1]].
    Json& array = NodeOf(EditableNode());
    if (value._node.use_count() == 1) {
        array.push_back(std::move(NodeOf(value._node)));
    } else {
        array.push_back(value.IsNull() ? Json() : NodeOf(value._node));
    }
}

// An indent of -1 writes everything on one line. nlohmann's default error handler would throw on
// invalid UTF-8, while replace substitutes a replacement character.
std::string JsonValue::Dump() const {
    if (!_node) {
        return "null";
    }
    // player-typed text may hold broken UTF-8; it must still make a valid body
    return NodeOf(_node).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::shared_ptr<void>& JsonValue::EditableNode() {
    // copy on write: a document seen by anyone else is never changed under them
    if (_node.use_count() != 1) {
        _node = MakeDocument(NodeOf(_node));
    }
    return _node;
}

namespace json_detail {

Result<JsonValue> ParseRoot(std::string_view text, JsonKind expected) {
    Result<JsonValue> root = JsonValue::Parse(text);
    if (!root) {
        return Result<JsonValue>::Failure(
            Failure(fmt::format("malformed JSON ({}) in '{}'", root.Error(), Excerpt(text))));
    }
    // Asking for an object and getting "[1]" fails with "expected an object but the text holds an
    // array: '[1]'".
    if (root->Kind() != expected) {
        return Result<JsonValue>::Failure(Failure(fmt::format(
            "expected {} but the text holds {}: '{}'", KindName(expected), KindName(root->Kind()), Excerpt(text))));
    }
    return root;
}

// Logs the message and returns it, so a caller can report a problem and fill its failed Result in
// one expression.
std::string Failure(std::string_view what) {
    Log::Warning("JsonUtility: {}", what);
    return std::string(what);
}

}  // namespace json_detail
}  // namespace engine
