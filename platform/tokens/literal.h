// What literals mean, and the two kinds of literal that can be made here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/tokens/stream.h"

namespace glimmerax {

/// `Other` is a character, a byte, a byte string, a C string, or no literal at all.
enum class LiteralKind { String, Integer, Float, Other };

/// `1f32` is an integer with a suffix, as it is to the compiler's lexer.
LiteralKind literal_kind(const Token& token);

struct Integer {
    std::optional<std::uint32_t> value;  ///< Absent when it needs more than 32 bits.
    std::string_view suffix;
};

/// Reads the text of an integer literal, in any base. Any other text gives nothing.
std::optional<Integer> parse_integer(std::string_view text);

Token unsuffixed_integer(std::uint32_t value, Span span);

struct StringLiteral {
    Token token;
    std::string_view value;

    /// Reads a token of kind `String`, plain or raw. A malformed one gives nothing.
    static std::optional<StringLiteral> read(const Token& token);
    static StringLiteral make(std::string_view value, Span span);

    Span span() const { return token.span; }
};

void to_tokens(const StringLiteral& literal, TokenStream& out);

}  // namespace glimmerax
