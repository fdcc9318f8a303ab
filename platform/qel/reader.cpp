/*
 * Walks a flat token array in which an opening delimiter knows the distance to its closing one.
 * Looking goes through `first_visible` and `match`, which leave the position alone; taking goes
 * through `move_to`, which keeps it off closing delimiters. The `expect` and `parse` methods build
 * on both and turn a miss into an error. Entering a group gives a second reader that ends at the
 * closing token and inherits the depth, which `Nesting` raises and restores.
 */
#include "platform/qel/reader.h"

#include "platform/tokens/panic.h"
#include "platform/tokens/text.h"

namespace glimmerax::qel {
namespace {

// `_` and words that Rust merely reserves, such as `abstract`, are here so that `parse_ident`
// refuses them too.
constexpr const char* KEYWORDS[] = {
    "_",        "abstract", "as",     "async",    "await", "become", "box",    "break",  "const",
    "continue", "crate",    "do",     "dyn",      "else",  "enum",   "extern", "false",  "final",
    "fn",       "for",      "if",     "impl",     "in",    "let",    "loop",   "macro",  "match",
    "mod",      "move",     "mut",    "override", "priv",  "pub",    "ref",    "return", "Self",
    "self",     "static",   "struct", "super",    "trait", "true",   "try",    "type",   "typeof",
    "unsafe",   "unsized",  "use",    "virtual",  "where", "while",  "yield",
};

// Lets `next` give a reference even when nothing is left. `bump` knows it by its address, since it
// lies outside the array.
constexpr Token END_OF_INPUT;

// A level takes up to 2 KB of stack, and the compiler's thread has 8 MB.
constexpr int NESTING_LIMIT = 600;
// States the number in `NESTING_LIMIT`, so the two change together.
constexpr const char* TOO_DEEP = "nested too deeply; the limit is 600 levels";

std::string in_backticks(std::string_view text) {
    return "`" + std::string(text) + "`";
}

const char* describe(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Parenthesis: return "parentheses";
        case Delimiter::Brace: return "curly braces";
        case Delimiter::Bracket: return "square brackets";
        case Delimiter::None: return "invisible group";
    }
    unreachable();
}

}  // namespace

bool is_keyword(std::string_view text) {
    for (const char* keyword : KEYWORDS) {
        if (is_spelled(text, keyword)) return true;
    }
    return false;
}

Reader::Reader(TokenRange tokens, Span end_span)
    : position_(tokens.begin()), end_(tokens.end()), end_span_(end_span) {}

const Token* Reader::first_visible() const {
    const Token* token = position_;
    while (token != end_ && token->is_invisible()) ++token;
    return token;
}

// Invisible delimiters are skipped before the first token alone, so an operator of several
// characters doesn't match across one.
const Token* Reader::match(const char* spelling) const {
    const Token* token = first_visible();
    if (token == end_) return nullptr;
    if (token->kind == TokenKind::Ident) {
        return is_spelled(token->text(), spelling) ? token + 1 : nullptr;
    }
    for (; spelling[1] != '\0'; ++spelling) {
        if (!token->is_joint(*spelling) || ++token == end_) return nullptr;
    }
    return token->is_punct(*spelling) ? token + 1 : nullptr;
}

// After the last token of an invisible group, goes past its closing delimiter and those of outer
// groups that end there too. It stops at `end_`, which is itself a closing token in a reader from
// `inside`.
void Reader::move_to(const Token* position) {
    while (position != end_ && position->kind == TokenKind::Close) ++position;
    position_ = position;
}

// Steps over `next()`, a group whole, and gives it.
const Token& Reader::bump() {
    const Token& token = next();
    move_to(&token == &END_OF_INPUT ? end_ : TokenRange::tree_at(&token).end());
    return token;
}

const Token& Reader::next() const {
    const Token* token = first_visible();
    return token == end_ ? END_OF_INPUT : *token;
}

Reader Reader::after_next() const {
    Reader ahead = *this;
    // A lifetime is two tokens, and a plain `bump` would stop between the `'` and its name.
    if (!ahead.take_lifetime()) ahead.bump();
    return ahead;
}

bool Reader::peek_any_of(std::initializer_list<const char*> spellings) const {
    return Reader(*this).take_any_of(spellings);
}

bool Reader::peek_ident() const {
    return peek_any_ident() && !is_keyword(next().text());
}

bool Reader::peek_lifetime() const {
    const Token* name = match("'");
    if (name == nullptr || name == end_ || name->kind != TokenKind::Ident) return false;
    // A fragment that only starts with one, such as `'a + Trait`, is a type or an expression.
    const bool starts_fragment = name - 1 != position_ && name[-2].opens(Delimiter::None);
    // For `'a + Trait` the place after the name holds `+` and not the closing delimiter, so this
    // gives false. `name[-2]` is read only if something was skipped before the `'`, so it exists.
    return !starts_fragment || name[1].kind == TokenKind::Close;
}

bool Reader::peek_literal() const {
    if (next().kind == TokenKind::Literal || peek("true") || peek("false")) return true;
    if (!peek("-")) return false;
    const LiteralKind kind = literal_kind(after_next().next());
    return kind == LiteralKind::Integer || kind == LiteralKind::Float;
}

bool Reader::peek_group(Delimiter delimiter) const {
    if (delimiter == Delimiter::None) return !empty() && position_->opens(delimiter);
    return next().opens(delimiter);
}

bool Reader::take(const char* spelling) {
    const Token* after = match(spelling);
    if (after != nullptr) move_to(after);
    return after != nullptr;
}

bool Reader::take_any_of(std::initializer_list<const char*> spellings) {
    for (const char* spelling : spellings) {
        if (take(spelling)) return true;
    }
    return false;
}

bool Reader::take_ident() {
    if (!peek_ident()) return false;
    bump();
    return true;
}

const Token* Reader::take_lifetime() {
    if (!peek_lifetime()) return nullptr;
    bump();
    return &bump();
}

bool Reader::take_literal() {
    if (!peek_literal()) return false;
    take("-");
    bump();
    return true;
}

const Token* Reader::take_group(Delimiter delimiter) {
    if (!peek_group(delimiter)) return nullptr;
    // `bump` passes over the first visible token, not the invisible group around it, hence
    // `take_tree`.
    return delimiter == Delimiter::None ? take_tree().begin() : &bump();
}

const Token* Reader::take_any_group() {
    return !empty() && position_->kind == TokenKind::Open ? take_tree().begin() : nullptr;
}

TokenRange Reader::take_tree() {
    if (empty()) return {};
    const TokenRange tree = TokenRange::tree_at(position_);
    move_to(tree.end());
    return tree;
}

void Reader::skip_empty_groups() {
    // A group is empty if it closes before the next visible token. With an empty one before `pub`,
    // 0 + 1 < 2 holds and it is skipped; one that holds `pub` closes at 2, after `pub` at 1, and
    // stays.
    const Token* visible = first_visible();
    while (position_ < visible && position_ + position_->distance < visible) take_tree();
}

Result<Span> Reader::expect(const char* spelling) {
    const Span span = next().span;
    if (take(spelling)) return span;
    const std::string message = "expected " + in_backticks(spelling);
    // `error` would put "unexpected end of input" before the message here.
    return empty() ? Error::at(end_span_, message) : error(message);
}

Result<Reader> Reader::expect_group(Delimiter delimiter) {
    // This reader is already past the group, so a caller that drops the result skips the contents
    // unread.
    if (const Token* opening = take_group(delimiter)) return inside(*opening);
    return error(std::string("expected ") + describe(delimiter));
}

Result<> Reader::expect_end() const {
    // Goes by the visible token, not `empty`, so invisible groups that hold nothing may be left
    // over.
    const Token* leftover = first_visible();
    if (leftover == end_) return {};
    return Error::at(TokenRange::tree_at(leftover), "unexpected token");
}

Result<Ident> Reader::parse_ident() {
    if (peek_ident()) return Ident(bump());
    if (!peek_any_ident()) return error("expected identifier");
    return error("expected identifier, found keyword " + in_backticks(next().text()));
}

Result<Ident> Reader::parse_any_ident() {
    if (!peek_any_ident()) return error("expected ident");
    return Ident(bump());
}

Result<Index> Reader::parse_index() {
    if (literal_kind(next()) != LiteralKind::Integer) return error("expected integer literal");
    const Token& literal = bump();
    // `literal_kind` answered Integer because `parse_integer` succeeded on this text, so `value()`
    // has a result. The number in it may still be missing, as for 4294967296, which needs 33 bits.
    const Integer integer = parse_integer(literal.text()).value();
    if (!integer.suffix.empty()) return Error::at(literal.span, "expected unsuffixed integer");
    if (!integer.value) return Error::at(literal.span, "number too large to fit in target type");
    return Index{*integer.value, literal.span};
}

Result<StringLiteral> Reader::parse_string() {
    if (literal_kind(next()) != LiteralKind::String) return error("expected string literal");
    const Token& token = bump();
    const auto literal = StringLiteral::read(token);
    if (!literal) return Error::at(token.span, "malformed string literal");
    return *literal;
}

Reader Reader::inside(const Token& opening) const {
    const Token* closing = &opening + opening.distance;
    // The closing token serves as the end, so an error at the end of the contents points at it.
    Reader contents({&opening + 1, closing}, closing->span);
    // Without this, the count would start again from zero inside a group and the limit would not
    // hold.
    contents.depth_ = depth_;
    return contents;
}

Error Reader::error(std::string_view message) const {
    if (empty()) return Error::at(end_span_, "unexpected end of input, " + std::string(message));
    return Error::at(position_->span, message);
}

Result<> Nesting::deepen() {
    // Level 600 passes and 601 fails. A failed step stays counted until the destructor puts the
    // outer depth back.
    if (++reader_.depth_ <= NESTING_LIMIT) return {};
    return Error::at(reader_.empty() ? reader_.end_span_ : reader_.position_->span, TOO_DEEP);
}

bool Nesting::is_limit(const Error& error) {
    return error.message == TOO_DEEP;
}

bool Lookahead::peek(const char* spelling) {
    return reader_.peek(spelling) || missed(in_backticks(spelling));
}

bool Lookahead::peek_string() {
    return literal_kind(reader_.next()) == LiteralKind::String || missed("string literal");
}

// Gives false so that a peek can end in it. Descriptions line up in the order of the peeks, and a
// repeated miss is listed twice.
bool Lookahead::missed(std::string_view description) {
    if (!expected_.empty()) expected_ += ", ";
    expected_ += description;
    return false;
}

Error Lookahead::error() const {
    return reader_.error("expected one of: " + expected_);
}

}  // namespace glimmerax::qel
