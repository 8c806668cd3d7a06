#pragma once
// The old language's error numbers for the conversions and statements of this library, and the value that
// carries one of them back to the caller instead of raising it.
#include <utility>

namespace platform::text {

namespace error {
constexpr int None = 0;
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int InputPastEnd = 62;
} // namespace error

// A converted value or the error number that the old language would have raised for it.
template <class T> struct Checked {
    T value{};
    int error = error::None;

    static Checked failure(int number) { return Checked{T{}, number}; }
    bool ok() const { return error == error::None; }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return value; }
    T value_or(T fallback) const { return ok() ? value : std::move(fallback); }
};

} // namespace platform::text
