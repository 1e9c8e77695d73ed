#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// A value or the text of what went wrong; parsers of outside input return one instead of throwing.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _data(std::move(value)) {}  // NOLINT: implicit on purpose, `return value;`
    static Result Failure(std::string error) { return Result(ErrorTag{}, std::move(error)); }

    explicit operator bool() const { return _data.index() == 0; }
    bool Ok() const { return _data.index() == 0; }
    const T& Value() const& { return std::get<0>(_data); }
    T& Value() & { return std::get<0>(_data); }
    T&& Value() && { return std::get<0>(std::move(_data)); }
    const T* operator->() const { return &std::get<0>(_data); }
    T* operator->() { return &std::get<0>(_data); }
    const T& operator*() const { return std::get<0>(_data); }
    const std::string& Error() const { return std::get<1>(_data); }
    T ValueOr(T fallback) const { return Ok() ? Value() : std::move(fallback); }

private:
    struct ErrorTag {};
    Result(ErrorTag, std::string error) : _data(std::in_place_index<1>, std::move(error)) {}
    std::variant<T, std::string> _data;
};

}  // namespace engine
