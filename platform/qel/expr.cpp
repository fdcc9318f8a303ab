#include "platform/qel/expr.h"

#include <initializer_list>

#include "platform/qel/attribute.h"
#include "platform/qel/type.h"

namespace glimmerax::qel {
namespace {

// In the condition of an `if` and its like, a `{` starts the body, not a struct literal.
enum class Context { Plain, Condition };

// What was found before an operand.
enum class Prefix { None, NeedsOperand, MayStandAlone };

Result<> parse_expr_in(Context context, Reader& reader);

Result<> parse_block(Reader& reader) {
    TRY(reader.expect_group(Delimiter::Brace));
    return {};
}

// A pattern, and the `=` or `in` that ends it
Result<> parse_pattern_and(const char* terminator, Reader& reader) {
    do {
        const bool taken = reader.take_any_group() || reader.take_literal() ||
                           reader.take_any_of({"..=", "...", "..", "&", "|", "@", "!"}) ||
                           reader.take_any_of({"_", "mut", "ref", "box"});
        if (!taken) TRY(parse_expr_path(reader));
    } while (!reader.take(terminator));
    return {};
}

// `for<'a> async move |`
bool take_closure_opening(Reader& reader) {
    Reader ahead = reader;
    if (!parse_optional_binder(ahead).ok()) return false;
    for (const char* modifier : {"const", "static", "async", "move"}) ahead.take(modifier);
    if (!ahead.take("|")) return false;
    reader = ahead;
    return true;
}

// `a, b: B| -> C`. No parameter holds a `|` outside a group.
Result<> parse_closure_signature(Reader& reader) {
    while (reader.peek_group(Delimiter::None) || !reader.take("|")) {
        if (reader.take_tree().empty()) return reader.error("expected `|`");
    }
    if (!reader.take("->")) return {};
    TRY(parse_type(reader, Plus::Forbidden));
    if (!reader.peek_group(Delimiter::Brace)) return reader.error("expected curly braces");
    return {};
}

// `&`, `&mut` or `&raw const`
bool take_borrow(Reader& reader) {
    if (!reader.take("&")) return false;
    Reader ahead = reader;
    if (ahead.take("raw") && ahead.take_any_of({"const", "mut"})) {
        reader = ahead;
    } else {
        reader.take("mut");
    }
    return true;
}

// `'label:`
bool take_label(Reader& reader) {
    if (!reader.peek_lifetime() || !reader.after_next().peek(":")) return false;
    reader.take_lifetime();
    return reader.take(":");
}

// Without precedence, a closure's head, `let PATTERN =` and `return` are prefix operators like `-`.
Result<Prefix> parse_prefix(Reader& reader) {
    if (take_label(reader)) return Prefix::NeedsOperand;
    if (reader.peek_group(Delimiter::None)) return Prefix::None;
    if (take_borrow(reader) || reader.take_any_of({"!", "-", "*", "..=", "become"})) {
        return Prefix::NeedsOperand;
    }
    if (reader.take_any_of({"..", "return", "yield"})) return Prefix::MayStandAlone;
    if (reader.take("break")) {
        reader.take_lifetime();
        return Prefix::MayStandAlone;
    }

    if (reader.peek("#")) {
        TRY(parse_attributes(reader));
    } else if (reader.take("let")) {
        TRY(parse_pattern_and("=", reader));
    } else if (take_closure_opening(reader)) {
        TRY(parse_closure_signature(reader));
    } else {
        return Prefix::None;
    }
    return Prefix::NeedsOperand;
}

// The `condition { … }` after `if`, `match`, `while` or `for … in`
Result<> parse_condition_and_block(Reader& reader) {
    TRY(parse_expr_in(Context::Condition, reader));
    return parse_block(reader);
}

// `a { … } else if b { … } else { … }`
Result<> parse_after_if(Reader& reader) {
    do {
        TRY(parse_condition_and_block(reader));
        if (!reader.take("else")) return {};
    } while (reader.take("if"));
    return parse_block(reader);
}

// The `!(…)` of a macro call or the `{ … }` of a struct literal, or nothing
Result<> parse_after_path(Context context, Reader& reader) {
    const bool is_macro_call = TRY(parse_optional_macro_call(reader));
    if (!is_macro_call && context == Context::Plain) reader.take_group(Delimiter::Brace);
    return {};
}

// `loop { … }` and its like. Without a block, `async` and `try` are names from the 2015 edition.
bool take_keyword_block(Reader& reader) {
    Reader ahead = reader;
    if (!ahead.take_any_of({"loop", "unsafe", "const", "try", "async"})) return false;
    ahead.take("move");
    if (!ahead.take_group(Delimiter::Brace)) return false;
    reader = ahead;
    return true;
}

// A `$ty` or a `$path` may be only the start of a path: `$ty::MAX`, `$path::<T>::new`.
Result<> parse_after_fragment(Context context, Reader& reader) {
    Reader ahead = reader;
    if (ahead.take("::") && ahead.peek("<")) TRY(parse_optional_turbofish(reader));
    if (reader.peek("::")) TRY(parse_expr_path(reader));
    return parse_after_path(context, reader);
}

Result<> parse_primary(Context context, Reader& reader) {
    if (reader.take_group(Delimiter::None)) return parse_after_fragment(context, reader);
    if (reader.take_any_group() || reader.take_literal() || reader.take("_")) return {};
    if (reader.take("if")) return parse_after_if(reader);
    if (reader.take_any_of({"match", "while"})) return parse_condition_and_block(reader);
    if (take_keyword_block(reader)) return {};
    if (reader.take("for")) {
        TRY(parse_pattern_and("in", reader));
        return parse_condition_and_block(reader);
    }
    if (reader.take("continue")) {
        reader.take_lifetime();
        return {};
    }
    if (!can_begin_expr(reader)) return reader.error("expected an expression");
    TRY(parse_expr_path(reader));
    return parse_after_path(context, reader);
}

bool operand_follows(Context context, const Reader& reader) {
    if (reader.peek_group(Delimiter::None)) return true;
    const bool at_body = context == Context::Condition && reader.peek_group(Delimiter::Brace);
    return !at_body && can_begin_expr(reader);
}

Result<> parse_operand(Context context, Reader& reader) {
    Nesting nesting(reader);
    while (true) {
        TRY(nesting.deepen());
        const Prefix prefix = TRY(parse_prefix(reader));
        if (prefix == Prefix::None) return parse_primary(context, reader);
        if (prefix == Prefix::MayStandAlone && !operand_follows(context, reader)) return {};
    }
}

// What follows a `.`: `await`, `0`, `field` or `method::<T>`
Result<> parse_member(Reader& reader) {
    // In `pair.0. field` the lexer takes the second dot for part of a float.
    while (literal_kind(reader.next()) == LiteralKind::Float &&
           reader.next().text().ends_with('.')) {
        reader.take_literal();
    }
    if (reader.take_literal()) return {};
    TRY(reader.parse_any_ident());
    return parse_optional_turbofish(reader);
}

// `?`, `(arguments)`, `[index]`, `.member` and `as Type`
Result<> parse_suffixes(Reader& reader) {
    while (true) {
        if (reader.take("as")) {
            TRY(parse_type(reader, Plus::Forbidden));
        } else if (!reader.peek("..") && reader.take(".")) {
            TRY(parse_member(reader));
        } else if (!reader.take("?") && !reader.take_group(Delimiter::Parenthesis) &&
                   !reader.take_group(Delimiter::Bracket)) {
            return {};
        }
    }
}

Result<> parse_expr_in(Context context, Reader& reader) {
    // A `..` is left for the next operand, as its prefix: that way the range's end is optional.
    do {
        TRY(parse_operand(context, reader));
        TRY(parse_suffixes(reader));
    } while (reader.peek("..") || take_binary_operator(reader) || reader.take("="));
    return {};
}

}  // namespace

Result<ExprKind> parse_expr(Reader& reader) {
    Reader block = reader;
    const bool starts_with_block = block.take_group(Delimiter::Brace) != nullptr;
    TRY(parse_expr_in(Context::Plain, reader));
    return starts_with_block && reader.since(block).empty() ? ExprKind::Block : ExprKind::Other;
}

Result<> check_expr_nesting(Reader reader) {
    for (; !reader.empty(); reader.take_tree()) {
        const Result<> parsed = parse_expr_in(Context::Plain, reader);
        if (!parsed.ok() && Nesting::is_limit(parsed.error())) return parsed;
    }
    return {};
}

bool can_begin_expr(const Reader& reader) {
    if (reader.peek_any_ident()) return !reader.peek("as");
    if (reader.next().kind == TokenKind::Open || reader.peek_literal() || reader.peek_lifetime()) {
        return true;
    }
    if (reader.peek_any_of({"!=", "-=", "->", "*=", "|=", "&=", "<=", "<<="})) return false;
    return reader.peek_any_of({"!", "-", "*", "|", "&", "..", "<", "::", "#"});
}

bool take_binary_operator(Reader& reader) {
    if (reader.peek("->") || reader.peek("<-")) return false;
    return reader.take_any_of({"+=", "-=", "*=", "/=", "%=", "^=", "&=", "|=", "<<=", ">>="}) ||
           reader.take_any_of({"&&", "||", "<<", ">>", "==", "<=", "!=", ">="}) ||
           reader.take_any_of({"+", "-", "*", "/", "%", "^", "&", "|", "<", ">"});
}

}  // namespace glimmerax::qel
