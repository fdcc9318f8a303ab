#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/tokens/token.h"

namespace glimmerax {

/// An owned, growing run of tokens.
class TokenStream {
public:
    bool empty() const { return tokens_.empty(); }
    /// Valid until the stream changes.
    TokenRange tokens() const;

    /// Appends a token that is no delimiter.
    void push(const Token& token);
    /// Appends the tokens unchanged, less the delimiter of any invisible group that they cut.
    void append(TokenRange range);
    void append(const TokenStream& other);

    /// Starts a group. What is appended until `close` gets the returned handle is its contents.
    std::size_t open(Delimiter delimiter, Span span);
    void close(std::size_t group);

    /// Keeps the last token from forming one operator with whatever comes next.
    void separate();

    /// A text that is equal for equal tokens, whatever their spans, spacing and invisible groups.
    std::string text() const;

private:
    void make_room(std::size_t count);

    std::vector<Token> tokens_;
};

// Whatever can print itself as tokens has an overload of `to_tokens`.

void to_tokens(const Ident& ident, TokenStream& out);
void to_tokens(const TokenStream& stream, TokenStream& out);
/// Prints the tokens of a syntax node, which forget what followed them in the source.
void to_tokens(TokenRange node, TokenStream& out);

template <class Value>
TokenStream to_stream(const Value& value) {
    TokenStream out;
    to_tokens(value, out);
    return out;
}

}  // namespace glimmerax
