/*
 * Makes tokens from parts, leaving `origin` at 0 so that they do not pass for copies of input
 * tokens.
 */
#include "platform/tokens/token.h"

#include "platform/tokens/panic.h"

namespace glimmerax {

Token Token::with_text(TokenKind kind, std::string_view text, Span span) {
    // `length` has 32 bits, and the cast below would silently cut a larger size.
    if (text.size() > UINT32_MAX) panic("a token's text is longer than 4 GiB");
    return {.kind = kind,
            .length = static_cast<std::uint32_t>(text.size()),
            .chars = text.data(),
            .span = span};
}

Token Token::punctuation(char character, Spacing spacing, Span span) {
    return {.kind = TokenKind::Punct, .spacing = spacing, .punct = character, .span = span};
}

}  // namespace glimmerax
