/*
 * Builds a flat token array in which groups are linked by distances. `open` returns an index, the
 * caller appends the contents, and `close` with that index records how far ahead the end lies.
 * `append` relies on that distance to copy a whole group at once.
 */
#include "platform/tokens/stream.h"

#include "platform/tokens/panic.h"

namespace glimmerax {

TokenRange TokenStream::tokens() const {
    return {tokens_.data(), tokens_.data() + tokens_.size()};
}

// The slack serves short streams with one allocation, and spares a long one a second copy for the
// few tokens that close it.
void TokenStream::make_room(std::size_t count) {
    // A first push onto no capacity reserves 0 + 1 + 7 = 8 entries; a push onto 8 full ones
    // reserves 8 + 8 + 7 = 23.
    constexpr std::size_t SLACK = 7;
    const std::size_t size = tokens_.size();
    if (size + count <= tokens_.capacity()) return;
    tokens_.reserve(size + (count > size ? count : size) + SLACK);
}

void TokenStream::push(const Token& token) {
    make_room(1);
    tokens_.push_back(token);
}

void TokenStream::append(TokenRange range) {
    for (const Token* token = range.begin(); token != range.end();) {
        const TokenRange tree = TokenRange::tree_at(token);
        // Whole groups are stepped over below, so a `Close` met here has its `Open` before the
        // range. An `Open` that reaches past the end is the opposite cut. Only the delimiter is
        // dropped, and the contents still get copied.
        if (token->kind == TokenKind::Close || tree.end() > range.end()) {
            if (!token->is_invisible()) panic("internal error: a range cuts through a group");
            ++token;
            continue;
        }
        make_room(token->distance + 1);
        tokens_.insert(tokens_.end(), tree.begin(), tree.end());
        token = tree.end();
    }
}

void TokenStream::append(const TokenStream& other) {
    const TokenRange all = other.tokens();
    make_room(other.tokens_.size());
    tokens_.insert(tokens_.end(), all.begin(), all.end());
}

std::size_t TokenStream::open(Delimiter delimiter, Span span) {
    push({.kind = TokenKind::Open, .delimiter = delimiter, .span = span});
    return tokens_.size() - 1;
}

void TokenStream::close(std::size_t group) {
    Token& opening = tokens_[group];
    // With the opening at 3 and contents at 4 and 5, the size is 6 and the distance 3. Set it
    // before `push`, which may reallocate and invalidate `opening`.
    opening.distance = static_cast<std::uint32_t>(tokens_.size() - group);
    push({.kind = TokenKind::Close, .delimiter = opening.delimiter, .span = opening.span});
}

void TokenStream::separate() {
    if (!tokens_.empty()) tokens_.back().spacing = Spacing::Alone;
}

std::string TokenStream::text() const {
    std::string text;
    for (const Token& token : tokens_) {
        if (token.is_invisible()) continue;
        const auto delimiter = static_cast<std::size_t>(token.delimiter);
        switch (token.kind) {
            case TokenKind::Punct: text += token.punct; break;
            // The enum's value is the index, so both strings must keep its order.
            case TokenKind::Open: text += " ({["[delimiter]; break;
            case TokenKind::Close: text += " )}]"[delimiter]; break;
            default: text += token.text();
        }
        text += ' ';
    }
    return text;
}

void to_tokens(const Ident& ident, TokenStream& out) {
    out.push(ident.token());
}

void to_tokens(const TokenStream& stream, TokenStream& out) {
    out.append(stream);
}

void to_tokens(TokenRange node, TokenStream& out) {
    out.append(node);
    out.separate();
}

}  // namespace glimmerax
