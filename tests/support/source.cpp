/*
 * Lexes text into tokens and turns tokens and their spans back into text. The constructor removes
 * the marks, lexes the rest from left to right and then closes the groups that are still open.
 * Each token's extent in the stripped text goes into `extents_`, and its index there is the
 * token's span; index 0 is kept for the call site. `mark` and `print_spans` follow these indices
 * back to the text, so they only make sense for spans that stem from the same `Source`.
 */
#include "tests/support/source.h"

#include <algorithm>

namespace glimmerax::testing {
namespace {

// In the order of `Delimiter`.
constexpr std::string_view OPENERS[] = {"«", "(", "{", "["};
// Paired with `OPENERS` by index. `lex_token` steps over either one by the opener's size, so both
// must have the same number of bytes.
constexpr std::string_view CLOSERS[] = {"»", ")", "}", "]"};
constexpr std::string_view PUNCTUATION = "=<>!~+-*/%^&|@.,;:#$?'";
constexpr auto NOT_FOUND = std::string_view::npos;

bool starts_with_punct(std::string_view text) {
    return !text.empty() && PUNCTUATION.find(text.front()) != NOT_FOUND;
}

// Of the letters beyond ASCII, an identifier can hold `é`.
std::size_t word_end(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (text.substr(at).starts_with("é")) {
            at += std::string_view("é").size();
        } else if (is_word_character(text[at])) {
            ++at;
        } else {
            break;
        }
    }
    return at;
}

// A suffix counts as part of the number. A point joins only if a digit or no word follows and no
// second point does: `1.5f32` and `1.` are taken whole, but `1..2` and `1.a` give `1`, and `0.1.2`
// gives `0.1`.
std::size_t number_length(std::string_view text) {
    std::size_t end = word_end(text, 0);
    const std::string_view rest = text.substr(end);
    const bool has_fraction = rest.starts_with('.') && !rest.starts_with("..") &&
                              (word_end(rest, 1) == 1 || is_digit(rest[1]));
    if (has_fraction) end = word_end(text, end + 1);
    return end;
}

// 0 if `text` starts with no string or character literal.
std::size_t quoted_length(std::string_view text) {
    if (text.size() >= 3 && text[0] == '\'' && text[2] == '\'') return 3;
    const std::size_t prefix = text.starts_with('b') || text.starts_with('c') ? 1 : 0;
    const bool raw = text.substr(prefix).starts_with('r');
    // In `r#type` this finds the `t`, so it is no literal. If nothing but `#` follows, it is
    // `npos`, which the size check below turns away.
    const std::size_t quote = raw ? text.find_first_not_of('#', prefix + 1) : prefix;
    if (quote >= text.size() || text[quote] != '"') return 0;

    // `r##"a"##` has its quote at 3, so 3 - 0 - 1 = 2 hashes must follow the closing quote.
    const std::string closer = "\"" + std::string(raw ? quote - prefix - 1 : 0, '#');
    // A backslash takes the next byte with it, so `\"` does not end the string; in a raw string it
    // is an ordinary byte.
    for (std::size_t at = quote + 1; at < text.size(); at += !raw && text[at] == '\\' ? 2U : 1U) {
        if (text.substr(at).starts_with(closer)) return word_end(text, at + closer.size());
    }
    return text.size();
}

std::string spell(const Token& token) {
    switch (token.kind) {
        case TokenKind::Punct: return {token.punct};
        case TokenKind::Open: return std::string(OPENERS[static_cast<int>(token.delimiter)]);
        case TokenKind::Close: return std::string(CLOSERS[static_cast<int>(token.delimiter)]);
        case TokenKind::StringValue: return "\"" + std::string(token.text()) + "\"";
        default: return std::string(token.text());
    }
}

}  // namespace

Source::Source(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const bool is_mark = text.substr(at).starts_with("⟦") || text.substr(at).starts_with("⟧");
        if (!is_mark) text_ += text[at];
        at += is_mark ? std::string_view("⟦").size() : 1;
    }
    for (std::size_t at = 0; at < text_.size();) at += lex_token(at);
    while (!open_groups_.empty()) close({text_.size(), text_.size()});
}

// Gives how many bytes it took.
std::size_t Source::lex_token(std::size_t at) {
    const std::string_view rest = std::string_view(text_).substr(at);
    for (std::size_t i = 0; i < std::size(OPENERS); ++i) {
        const Extent extent{at, at + OPENERS[i].size()};
        if (rest.starts_with(OPENERS[i])) {
            open(static_cast<Delimiter>(i), extent);
        } else if (rest.starts_with(CLOSERS[i])) {
            // The innermost group is closed whatever bracket this is, so `(]` gives `(` and `)`.
            // With no group open, the bracket is dropped.
            if (!open_groups_.empty()) close(extent);
        } else {
            continue;
        }
        return OPENERS[i].size();
    }

    std::size_t length = is_digit(rest[0]) ? number_length(rest) : quoted_length(rest);
    const TokenKind kind = length > 0 ? TokenKind::Literal : TokenKind::Ident;
    if (length == 0) {
        const bool raw = rest.starts_with("r#") && word_end(rest, 2) > 2 && !is_digit(rest[2]);
        // Starting at 1 passes over the `$`, which makes `$crate` a single identifier.
        length = word_end(rest, raw ? 2 : rest.starts_with("$crate") ? 1 : 0);
    }
    if (length > 0) {
        push(Token::with_text(kind, rest.substr(0, length), {}), {at, at + length});
    } else if (starts_with_punct(rest)) {
        // A quote is joint to keep a lifetime in one piece. In `-> A` the `-` is joint and the `>`
        // alone; in `&'a` the `&` is alone.
        const bool joint =
            rest[0] == '\'' || (starts_with_punct(rest.substr(1)) && rest[1] != '\'');
        push(Token::punctuation(rest[0], joint ? Spacing::Joint : Spacing::Alone, {}),
             {at, at + 1});
    }
    return std::max<std::size_t>(length, 1);
}

std::uint32_t Source::remember(Extent extent) {
    extents_.push_back(extent);
    return static_cast<std::uint32_t>(extents_.size() - 1);
}

void Source::push(Token token, Extent extent) {
    const std::uint32_t index = remember(extent);
    token.span = {index, index};
    if (token.kind == TokenKind::Ident || token.kind == TokenKind::Literal) token.origin = index;
    tokens_.push_back(token);
}

void Source::open(Delimiter delimiter, Extent extent) {
    open_groups_.push_back(tokens_.size());
    push({.kind = TokenKind::Open, .delimiter = delimiter}, extent);
}

void Source::close(Extent extent) {
    Token& opening = tokens_[open_groups_.back()];
    opening.distance = static_cast<std::uint32_t>(tokens_.size() - open_groups_.back());
    // The span keeps the opener's extent; the origin gets one of its own, from the opener to the
    // end of the closer.
    opening.origin = remember({extents_[opening.span.location].begin, extent.end});
    open_groups_.pop_back();
    // `opening` refers into `tokens_`, which may move when `push` appends; the delimiter is copied
    // before that.
    push({.kind = TokenKind::Close, .delimiter = opening.delimiter}, extent);
}

std::string Source::mark(const Error& error) const {
    const auto extent = [&](Span span) {
        return span.location == 0 ? Extent{text_.size(), text_.size()} : extents_[span.location];
    };
    // The later mark goes in first, as the other order would shift its offset.
    return std::string(text_)
        .insert(extent(error.last).end, "⟧")
        .insert(extent(error.first).begin, "⟦");
}

std::string Source::describe(Span span) const {
    const auto text_of = [&](std::uint32_t index) {
        const Extent extent = extents_[index];
        return index == 0 ? "call" : text_.substr(extent.begin, extent.end - extent.begin);
    };
    const std::string location = "@" + text_of(span.location);
    return span.resolution == span.location ? location : location + " ~" + text_of(span.resolution);
}

std::string Source::print_spans(TokenRange range) const {
    std::string out;
    for (const Token* first = range.begin(); first != range.end();) {
        const Token* last = std::find_if(
            first, range.end(), [&](const Token& token) { return token.span != first->span; });
        const std::string run = print({first, last});
        // `print` drops the last space, so one is added between runs, even after a joint token.
        if (!out.empty()) out += ' ';
        out +=
            first->span == Span::call_site() ? run : "⟦" + run + " " + describe(first->span) + "⟧";
        first = last;
    }
    return out;
}

std::string print(TokenRange range) {
    std::string out;
    for (const Token& token : range) {
        out += spell(token);
        if (token.spacing == Spacing::Alone) out += ' ';
    }
    if (out.ends_with(' ')) out.pop_back();
    return out;
}

}  // namespace glimmerax::testing
