// The token reader, on which every grammar rule is written.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/qel/error.h"
#include "platform/tokens/literal.h"

namespace glimmerax::qel {

/// Whether `text` is a word that can't be a plain identifier.
bool is_keyword(std::string_view text);

/// The position of a tuple field: the `0` of `self.0`.
struct Index {
    std::uint32_t value = 0;
    Span span;
};

/// A position in a run of tokens. A trial parse works on a copy and commits by assigning it back.
///
/// `peek…` only looks. `take…` steps over what it finds and otherwise gives null, false or nothing.
/// `expect…` and `parse…` fail instead. All of them see through invisible groups, but for
/// `take_tree` and those that ask for `Delimiter::None`.
///
/// A `spelling` is a keyword, which a raw identifier never matches, or punctuation, in which every
/// character but the last must be joint.
class Reader {
public:
    Reader() = default;
    /// `end_span` is where an error at the end of the tokens points.
    explicit Reader(TokenRange tokens, Span end_span = Span::call_site());

    bool empty() const { return position_ == end_; }
    /// The next token that is no invisible delimiter; at the end, a `Close`.
    const Token& next() const;
    /// A copy that stands after the next token, lifetime or delimited group.
    Reader after_next() const;
    /// The tokens that were read since `start`, an earlier copy of this reader.
    TokenRange since(const Reader& start) const { return {start.position_, position_}; }

    bool peek(const char* spelling) const { return match(spelling) != nullptr; }
    bool peek_any_of(std::initializer_list<const char*> spellings) const;
    bool peek_ident() const;
    /// Keywords too.
    bool peek_any_ident() const { return next().kind == TokenKind::Ident; }
    bool peek_lifetime() const;
    /// A literal token, `true`, `false`, or `-` and a number.
    bool peek_literal() const;
    bool peek_group(Delimiter delimiter) const;

    bool take(const char* spelling);
    /// The first that matches.
    bool take_any_of(std::initializer_list<const char*> spellings);
    bool take_ident();
    /// The name, without its `'`.
    const Token* take_lifetime();
    bool take_literal();
    /// The group's `Open`.
    const Token* take_group(Delimiter delimiter);
    /// A group of any delimiter, visible or not.
    const Token* take_any_group();
    /// One token or one whole group. At the end, an empty range.
    TokenRange take_tree();
    /// Steps over invisible groups that hold nothing, such as an empty `$vis`.
    void skip_empty_groups();

    /// Gives the span of the first token taken.
    Result<Span> expect(const char* spelling);
    /// Gives a reader over the group's contents.
    Result<Reader> expect_group(Delimiter delimiter);
    /// Fails with "unexpected token" at whatever is left.
    Result<> expect_end() const;
    Result<Ident> parse_ident();
    Result<Ident> parse_any_ident();
    Result<Index> parse_index();
    Result<StringLiteral> parse_string();

    /// A reader over the contents of the group that `opening` opens.
    Reader inside(const Token& opening) const;

    /// An error at the next token (a group's opening delimiter), or about the end of the input.
    Error error(std::string_view message) const;

private:
    friend class Nesting;

    const Token* first_visible() const;
    /// The position after `spelling`, or null.
    const Token* match(const char* spelling) const;
    void move_to(const Token* position);
    const Token& bump();

    // Never at a `Close`, but at the end: the reader leaves an invisible group when it runs out.
    const Token* position_ = nullptr;
    const Token* end_ = nullptr;
    Span end_span_;
    int depth_ = 0;
};

/// Counts levels of nesting in the user's tokens for as long as it lives. Every cycle of calls
/// deepens one, since a stack overflow here would kill the compiler.
class Nesting {
public:
    explicit Nesting(Reader& reader) : reader_(reader), outer_depth_(reader.depth_) {}
    ~Nesting() { reader_.depth_ = outer_depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    /// Goes one level deeper, or fails at the limit.
    Result<> deepen();
    static bool is_limit(const Error& error);

private:
    Reader& reader_;
    int outer_depth_;
};

/// Peeks that remember what they looked for, so that the error can list it.
class Lookahead {
public:
    explicit Lookahead(const Reader& reader) : reader_(reader) {}

    bool peek(const char* spelling);
    bool peek_string();

    Error error() const;

private:
    bool missed(std::string_view description);

    Reader reader_;
    std::string expected_;
};

}  // namespace glimmerax::qel
