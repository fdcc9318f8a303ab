/*
 * Recognises Rust types by recursive descent and keeps little of them: the token range and, for a
 * path or a reference, a few parts. The rules here recurse through `parse_type`, which counts the
 * nesting level and hands over to `parse_type_into` to pick a rule by the next token. The `Plus`
 * argument travels down and decides who may consume a `+`. Function parameters and the contents of
 * tuples and arrays are stepped over unchecked.
 */
#include "platform/qel/type.h"

#include "platform/qel/attribute.h"

namespace glimmerax::qel {
namespace {

bool can_begin_bound(const Reader& reader) {
    // Keywords count as well, which lets `crate::Trait` and `for<'a> Trait<'a>` through. `as` is
    // the exception, because in `<dyn as Trait>::Name` the `dyn` is a type's name.
    if (reader.peek_any_ident()) return !reader.peek("as");
    return reader.peek("::") || reader.peek("?") || reader.peek_lifetime() ||
           reader.peek_group(Delimiter::Parenthesis);
}

// `'a`, `(Bound)`, `?Sized` or `for<'a> Trait<'a>`
Result<> parse_bound(Reader& reader) {
    if (reader.take_lifetime() || reader.take_group(Delimiter::Parenthesis)) return {};
    // Tried on both sides of the binder, for `?for<'a> Trait<'a>` and `for<'a> ?Trait<'a>`.
    reader.take("?");
    TRY(parse_optional_binder(reader));
    reader.take("?");
    TRY(parse_path(reader, PathStyle::Type));
    return {};
}

// `&'a mut T`
Result<> parse_reference(Reader& reader, Type& type) {
    TRY(reader.expect("&"));
    type.kind = Type::Kind::Reference;
    type.lifetime = reader.take_lifetime();
    reader.take("mut");
    // A `+` after the target is left to the caller, so `&A + B` ends after `A`. The target's own
    // `Type` is dropped; its tokens survive in the outer range.
    TRY(parse_type(reader, Plus::Forbidden));
    return {};
}

// `*const T`
Result<> parse_pointer(Reader& reader) {
    TRY(reader.expect("*"));
    if (!reader.take("const") && !reader.take("mut")) {
        return reader.error("expected `const` or `mut`");
    }
    TRY(parse_type(reader, Plus::Forbidden));
    return {};
}

// `unsafe extern "C" fn(A, B) -> C`
Result<> parse_function_pointer(Reader& reader) {
    reader.take("unsafe");
    if (reader.take("extern")) reader.take_literal();
    TRY(reader.expect("fn"));
    TRY(reader.expect_group(Delimiter::Parenthesis));
    if (reader.take("->")) TRY(parse_type(reader, Plus::Forbidden));
    return {};
}

// What may follow a path, or a group that may hold one, and make another type of it: the `!(…)` of
// a macro call, or the `+ Send` of a trait object without `dyn`. Gives whether there was any.
Result<bool> parse_type_tail(Reader& reader, Plus plus) {
    if (TRY(parse_optional_macro_call(reader))) return true;
    if (plus == Plus::Forbidden || !reader.take("+")) return false;
    TRY(parse_bounds(reader, plus));
    return true;
}

Result<> parse_path_type(Reader& reader, Plus plus, Type& type) {
    type.path = TRY(parse_path(reader, PathStyle::Type));
    // `path` is filled either way, but `Trait + Send` and `name!()` remain `Other`, and
    // `last_segment` then gives null.
    if (!TRY(parse_type_tail(reader, plus))) type.kind = Type::Kind::Path;
    return {};
}

// Before the 2018 edition, `dyn` is also a name.
bool take_bounds_keyword(Reader& reader) {
    if (reader.peek("dyn") && can_begin_bound(reader.after_next())) return reader.take("dyn");
    return reader.take("impl");
}

Result<> parse_type_into(Reader& reader, Plus plus, Type& type) {
    // A tuple, an array, a slice or a `$ty`. Nobody asks what these hold.
    if (reader.take_any_group()) {
        TRY(parse_type_tail(reader, plus));
        return {};
    }
    if (reader.take("!") || reader.take("_")) return {};
    if (reader.peek("&")) return parse_reference(reader, type);
    if (reader.peek("*")) return parse_pointer(reader);

    // Noted before the binder is consumed. A binder with no function pointer after it leads to the
    // bounds, even without `dyn` or `impl`.
    const bool has_binder = reader.peek("for");
    TRY(parse_optional_binder(reader));
    if (reader.peek_any_of({"fn", "unsafe", "extern"})) return parse_function_pointer(reader);
    if (has_binder || take_bounds_keyword(reader) || reader.peek_lifetime() || reader.peek("?")) {
        return can_begin_bound(reader) ? parse_bounds(reader, plus)
                                       : reader.error("expected bound");
    }
    if (reader.peek_any_ident() || reader.peek("::") || reader.peek("<")) {
        return parse_path_type(reader, plus, type);
    }
    return reader.error("expected type");
}

}  // namespace

const PathSegment* Type::last_segment() const {
    return kind == Kind::Path ? &path.segments.back() : nullptr;
}

void to_tokens(const Type& type, TokenStream& out) {
    to_tokens(type.tokens, out);
}

Result<Type> parse_type(Reader& reader, Plus plus) {
    Nesting nesting(reader);
    TRY(nesting.deepen());
    const Reader start = reader;
    Type type;
    TRY(parse_type_into(reader, plus, type));
    type.tokens = reader.since(start);
    return type;
}

Result<> parse_bounds(Reader& reader, Plus plus) {
    // A trailing `+` is taken, and then the condition ends the loop. With `Plus::Forbidden`, `A +
    // B` stops after `A` and leaves the `+`.
    while (can_begin_bound(reader)) {
        TRY(parse_bound(reader));
        if (plus == Plus::Forbidden || !reader.take("+")) break;
    }
    return {};
}

Result<> parse_optional_binder(Reader& reader) {
    if (!reader.take("for")) return {};
    TRY(reader.expect("<"));
    // A round takes a lifetime or fails, so the loop also ends when the tokens run out. `for<>`
    // and `for<'a,>` both pass.
    while (!reader.take(">")) {
        TRY(parse_attributes(reader));
        if (!reader.take_lifetime()) return reader.error("expected lifetime");
        if (!reader.peek(">")) TRY(reader.expect(","));
    }
    return {};
}

}  // namespace glimmerax::qel
