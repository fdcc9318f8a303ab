// Storage for the text of tokens that are made during a call, which keeps tokens plain values.
#pragma once

#include <forward_list>
#include <string>
#include <string_view>

namespace glimmerax {

/// Owns interned text. It must outlive every token and error that was made in its scope.
using TextPool = std::forward_list<std::string>;

/// Directs this thread's `intern` to a pool for as long as it lives.
class TextScope {
public:
    explicit TextScope(TextPool& pool);
    ~TextScope();
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;

private:
    TextPool* outer_;
};

/// A copy of `text` that lives as long as the pool of the current `TextScope`.
std::string_view intern(std::string_view text);

/// `text == spelling`, for the hot paths: it does not measure `spelling`, and mostly stops at once.
inline bool is_spelled(std::string_view text, const char* spelling) {
    for (const char character : text) {
        if (*spelling == '\0' || character != *spelling++) return false;
    }
    return *spelling == '\0';
}

inline bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

/// An ASCII letter, an ASCII digit or `_`.
inline bool is_word_character(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           character == '_' || is_digit(character);
}

}  // namespace glimmerax
