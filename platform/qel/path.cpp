/*
 * Parses paths with their generic arguments, in types and in expressions. `parse_path` reads an
 * optional `<Q as Trait>::` and then segments, each of which may hold arguments that lead back
 * into the type parser and so to further paths. `PathStyle` decides whether a bare `<` opens
 * arguments. The smaller functions at the end serve the expression and generics parsers, which
 * mostly need to get past such a piece.
 */
#include "platform/qel/attribute.h"
#include "platform/qel/type.h"

namespace glimmerax::qel {
namespace {

bool peek_const_argument(const Reader& reader) {
    return reader.peek_literal() || reader.peek_group(Delimiter::Brace);
}

// The `: Bound` of `Item: Bound`
Result<> parse_constraint(Reader& reader) {
    // Bounds can hold paths with constraints of their own, as in `A<B: C<D: E>>`, so each level
    // counts towards the nesting limit.
    Nesting nesting(reader);
    TRY(nesting.deepen());
    return parse_bounds(reader, Plus::Allowed);
}

// `'a`, `3`, `T`, `Item = T` or `Item: Bound`. The name in the last two is first read as a type, so
// that nothing is read twice.
Result<> parse_generic_argument(Reader& reader, GenericArgument& argument) {
    // A lifetime before a `+` begins a type made of bounds, such as `'a + Trait`, and is left to
    // `parse_type`.
    if (reader.peek_lifetime() && !reader.after_next().peek("+")) {
        argument.kind = GenericArgument::Kind::Lifetime;
        argument.lifetime = reader.take_lifetime();
        return {};
    }
    if (peek_const_argument(reader)) return parse_const_argument(reader);

    // For `Item = T` and `Item: Bound`, `argument.type` holds the name `Item`, and `kind` keeps
    // its initial value.
    argument.type = TRY(parse_type(reader, Plus::Allowed));
    if (reader.take(":")) return parse_constraint(reader);
    if (!reader.take("=")) {
        argument.kind = GenericArgument::Kind::Type;
        return {};
    }
    if (peek_const_argument(reader)) return parse_const_argument(reader);
    TRY(parse_type(reader, Plus::Allowed));
    return {};
}

// `<A, B>`
Result<> parse_angle_brackets(Reader& reader, PathSegment& segment) {
    TRY(reader.expect("<"));
    segment.arguments = PathSegment::Arguments::AngleBracketed;
    while (!reader.take(">")) {
        TRY(parse_generic_argument(reader, segment.generic_arguments.emplace_back()));
        if (!reader.peek(">")) TRY(reader.expect(","));
    }
    return {};
}

// `<A, B>` or `(A, B) -> C`, either with a `::` before it, or nothing
Result<> parse_segment_arguments(Reader& reader, PathStyle style, PathSegment& segment) {
    Reader ahead = reader;
    // In an expression `a < b` compares, so arguments need the `::`. It is taken on the copy
    // alone: in `a::b` no `<` follows, and the `::` is still there for the loop in
    // `parse_segments`.
    if (!ahead.take("::") && style == PathStyle::Expression) return {};
    // The `<` of `x as u32 <= y` is an operator. `<<` is let through, because `Vec<<T as A>::B>`
    // is valid.
    if (ahead.peek("<") && !ahead.peek("<=") && !ahead.peek("<<=")) {
        reader = ahead;
        return parse_angle_brackets(reader, segment);
    }
    if (style == PathStyle::Type && ahead.take_group(Delimiter::Parenthesis)) {
        reader = ahead;
        segment.arguments = PathSegment::Arguments::Parenthesized;
        // In `Fn() -> A + B` the `+ B` belongs to the bounds outside, not to the return type.
        if (reader.take("->")) TRY(parse_type(reader, Plus::Forbidden));
    }
    return {};
}

Result<Ident> parse_segment_name(Reader& reader) {
    // The last four are plain names in the 2015 edition.
    if (reader.peek_any_of({"self", "Self", "super", "crate", "async", "await", "dyn", "try"})) {
        return reader.parse_any_ident();
    }
    return reader.parse_ident();
}

// `a::b<T>::c`
Result<> parse_segments(Reader& reader, PathStyle style, Path& path) {
    do {
        PathSegment& segment = path.segments.emplace_back();
        segment.ident = TRY(parse_segment_name(reader));
        TRY(parse_segment_arguments(reader, style, segment));
    } while (reader.take("::"));
    return {};
}

// `<Q as Trait>::`
Result<> parse_qualifier(Reader& reader, Path& path) {
    TRY(reader.expect("<"));
    path.qualified_self.push_back(TRY(parse_type(reader, Plus::Allowed)));
    if (reader.take("as")) {
        reader.take("::");
        // The trait's segments share a list with those after the `>`: `<Q as a::Trait>::Item`
        // gives `a`, `Trait` and `Item`, with `Q` kept apart.
        TRY(parse_segments(reader, PathStyle::Type, path));
    }
    TRY(reader.expect(">"));
    TRY(reader.expect("::"));
    return {};
}

}  // namespace

Result<Path> parse_path(Reader& reader, PathStyle style) {
    Path path;
    // A leading `::` is stepped over without being recorded, and rules out a qualifier after it.
    if (!reader.take("::") && reader.peek("<")) TRY(parse_qualifier(reader, path));
    TRY(parse_segments(reader, style, path));
    return path;
}

Result<TokenRange> parse_expr_path(Reader& reader) {
    const Reader start = reader;
    TRY(parse_attributes(reader));
    TRY(parse_path(reader, PathStyle::Expression));
    return reader.since(start);
}

Result<> parse_optional_turbofish(Reader& reader) {
    PathSegment unused;
    return reader.take("::") ? parse_angle_brackets(reader, unused) : Result<>();
}

Result<bool> parse_optional_macro_call(Reader& reader) {
    // Without the first test, `a != b` would pass for a macro call.
    if (reader.peek("!=") || !reader.take("!")) return false;
    if (!reader.take_any_group()) return reader.error("expected macro arguments");
    return true;
}

Result<> parse_const_argument(Reader& reader) {
    // An invisible group, as a macro fragment leaves, counts as a whole argument. A name such as
    // `N` is read as a path below.
    if (reader.take_group(Delimiter::None) || reader.take_group(Delimiter::Brace)) return {};
    if (!reader.take_literal()) TRY(parse_path(reader, PathStyle::Type));
    return {};
}

}  // namespace glimmerax::qel
