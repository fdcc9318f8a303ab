// The field shorthands among format arguments: `.name`, `.0` and `.0.1`.
#include "platform/qel/expr.h"
#include "platform/quote/quote.h"
#include "src/attr.h"
#include "src/unraw.h"

namespace glimmerax::attr {
namespace {

// An expression can begin after any of these, and after a `>` that closes no angle bracket.
bool peek_before_expression(const qel::Reader& reader) {
    return reader.peek_any_of(
               {"break", "continue", "if", "in", "match", "mut", "return", "while"}) ||
           reader.peek_any_of({"+", "&", "!", "^", ",", "/", "=", "<", "|", "%", ";", "*", "-"});
}

bool follows_hyphen(TokenRange tokens) {
    return !tokens.empty() && tokens.end()[-1].is_joint('-');
}

bool follows_path_sep(TokenRange tokens) {
    return tokens.end() - tokens.begin() >= 2 && tokens.end()[-2].is_joint(':') &&
           tokens.end()[-1].is_punct(':');
}

// Counts the open angle brackets of turbofishes, to tell their `>` from a comparison.
class AngleBrackets {
public:
    /// Takes note of the token that follows `collected`. Gives whether it closes a bracket.
    bool closed_by(const Token& token, TokenRange collected) {
        if (token.is_punct('<') && (depth_ > 0 || follows_path_sep(collected))) ++depth_;
        const bool closes = depth_ > 0 && token.is_punct('>') && !follows_hyphen(collected);
        if (closes) --depth_;
        return closes;
    }

private:
    std::size_t depth_ = 0;
};

// The binding `_0` is declared at the call site, which is not the hygiene of the user's `.0` when a
// macro adds the derive to its caller's item.
Ident positional_binding(std::uint32_t position, Span written) {
    return MemberUnraw::Unnamed({position, written.resolved_at(Span::call_site())}).binding_name();
}

// So is the binding of a field that is named by a keyword. Any other name has the hygiene of its
// field, and is left to be copied like any other token.
Result<> rewrite_keyword_name(qel::Reader& reader, TokenStream& out) {
    if (!qel::is_keyword(IdentUnraw(Ident(reader.next())).bare_text())) return {};
    Ident name = TRY(reader.parse_ident());
    name.set_span(name.span().resolved_at(Span::call_site()));
    to_tokens(name, out);
    return {};
}

std::optional<std::uint32_t> index_from_text(std::string_view text) {
    const auto integer = parse_integer(text);
    return integer && integer->suffix.empty() ? integer->value : std::nullopt;
}

// The lexer takes the indices of `.0.1` for a float.
bool rewrite_index_pair(const Token& literal, TokenStream& out) {
    const std::size_t dot = literal.text().find('.');
    if (dot == std::string_view::npos) return false;
    const auto outer = index_from_text(literal.text().substr(0, dot));
    const auto inner = index_from_text(literal.text().substr(dot + 1));
    if (!outer || !inner) return false;
    out.append(quote_spanned(literal.span, "$binding.$index",
                             {{"binding", positional_binding(*outer, literal.span)},
                              {"index", MemberUnraw::Unnamed({*inner, literal.span})}}));
    return true;
}

// Takes and rewrites a shorthand. Gives false, with nothing taken, if none is next.
Result<bool> rewrite_shorthand(qel::Reader& reader, TokenStream& out) {
    qel::Reader ahead = reader;
    if (!ahead.take(".")) return false;
    const LiteralKind literal = literal_kind(ahead.next());
    if (ahead.peek_ident()) {
        TRY(rewrite_keyword_name(ahead, out));
    } else if (literal == LiteralKind::Integer) {
        const qel::Index index = TRY(ahead.parse_index());
        to_tokens(positional_binding(index.value, index.span), out);
    } else if (literal == LiteralKind::Float && rewrite_index_pair(ahead.next(), out)) {
        ahead.take_literal();
    } else {
        return false;
    }
    reader = ahead;
    return true;
}

Result<> collect(qel::Reader& reader, bool at_expr_start, TokenStream& out);

Result<> collect_group(qel::Reader& reader, TokenStream& out) {
    qel::Nesting nesting(reader);
    TRY(nesting.deepen());
    const Token& opening = *reader.take_any_group();
    qel::Reader contents = reader.inside(opening);
    const std::size_t group = out.open(opening.delimiter, opening.group_span());
    TRY(collect(contents, true, out));
    out.close(group);
    return {};
}

Result<> collect(qel::Reader& reader, bool at_expr_start, TokenStream& out) {
    // The compiler's own parser would overflow its stack on a long chain such as `- - - …`.
    TRY(qel::check_expr_nesting(reader));
    AngleBrackets angles;
    while (!reader.empty()) {
        if (reader.peek_group(Delimiter::None)) {
            out.append(reader.take_tree());
            at_expr_start = false;
        } else if (at_expr_start && TRY(rewrite_shorthand(reader, out))) {
            at_expr_start = false;
        } else if (reader.next().kind == TokenKind::Open) {
            TRY(collect_group(reader, out));
            at_expr_start = false;
        } else {
            const bool closing = angles.closed_by(reader.next(), out.tokens());
            at_expr_start = peek_before_expression(reader) || (reader.peek(">") && !closing);
            out.append(reader.take_tree());
        }
    }
    return {};
}

}  // namespace

Result<TokenStream> parse_token_expr(qel::Reader& reader, bool at_expr_start) {
    TokenStream out;
    TRY(collect(reader, at_expr_start, out));
    return out;
}

}  // namespace glimmerax::attr
