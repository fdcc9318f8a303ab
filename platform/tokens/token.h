// The token model. `Span` and `Token` cross the C interface as they are; see bridge/ffi.rs.
#pragma once

#include <cstdint>
#include <string_view>

namespace glimmerax {

/// Two indices into a table that the bridge keeps for the call. Index 0 is the call site.
struct Span {
    std::uint32_t location = 0;    ///< Where diagnostics point.
    std::uint32_t resolution = 0;  ///< Where names resolve: the hygiene.

    static Span call_site() { return {}; }
    Span resolved_at(Span other) const { return {location, other.resolution}; }
    /// Undoes any `resolved_at`.
    Span as_written() const { return {location, location}; }
    bool operator==(const Span&) const = default;
};

enum class TokenKind : std::uint8_t {
    Ident,        ///< Its text is as written, `r#` included.
    Punct,        ///< One character. A lifetime is a joint `'` and an identifier.
    Literal,      ///< Its text is as written.
    StringValue,  ///< A string literal made here. Its text is the value; the compiler spells it.
    Open,
    Close,
};

/// `None` delimits an invisible group, in which the compiler wraps a macro_rules fragment.
enum class Delimiter : std::uint8_t { None, Parenthesis, Brace, Bracket };

enum class Spacing : std::uint8_t { Alone, Joint };

/// One entry of a flat token array. A group is an `Open`, its contents and a `Close`.
///
/// A token borrows its text from the input, from a string literal or from `intern`.
struct Token {
    TokenKind kind = TokenKind::Close;
    Delimiter delimiter = Delimiter::None;
    Spacing spacing = Spacing::Alone;
    char punct = 0;
    /// For an `Open`: how many entries ahead its `Close` is.
    std::uint32_t distance = 0;
    /// The bridge's index of the input token that this is a copy of, or 0. The bridge hands that
    /// very token back, a group with all its contents, so only `span` may differ in a copy.
    std::uint32_t origin = 0;
    std::uint32_t length = 0;
    const char* chars = nullptr;
    /// For an `Open` or a `Close`: the span of that delimiter.
    Span span;

    static Token with_text(TokenKind kind, std::string_view text, Span span);
    static Token punctuation(char character, Spacing spacing, Span span);

    std::string_view text() const { return {chars, length}; }
    bool is_punct(char character) const { return kind == TokenKind::Punct && punct == character; }
    bool is_joint(char character) const { return is_punct(character) && spacing == Spacing::Joint; }
    bool opens(Delimiter wanted) const { return kind == TokenKind::Open && delimiter == wanted; }
    /// Whether this is either end of an invisible group.
    bool is_invisible() const {
        return (kind == TokenKind::Open || kind == TokenKind::Close) &&
               delimiter == Delimiter::None;
    }
    /// For an `Open`: the span of the whole group.
    Span group_span() const { return origin == 0 ? span : Span{origin, origin}; }
};

static_assert(sizeof(Token) == 24 + sizeof(void*), "bridge/ffi.rs asserts the same size");

/// A borrowed run of tokens. It may cut through an invisible group, but through no other.
struct TokenRange {
    const Token* first = nullptr;
    const Token* past_last = nullptr;

    /// The one token, or the whole group, that starts at `token`.
    static TokenRange tree_at(const Token* token) { return {token, token + token->distance + 1}; }

    const Token* begin() const { return first; }
    const Token* end() const { return past_last; }
    bool empty() const { return first == past_last; }
};

/// An identifier or a keyword.
class Ident {
public:
    Ident() = default;
    explicit Ident(const Token& token) : token_(token) {}
    Ident(std::string_view text, Span span)
        : token_(Token::with_text(TokenKind::Ident, text, span)) {}

    const Token& token() const { return token_; }
    /// As written, `r#` included.
    std::string_view text() const { return token_.text(); }
    Span span() const { return token_.span; }
    void set_span(Span span) { token_.span = span; }

private:
    Token token_;
};

}  // namespace glimmerax
