/*
 * Parses a generic parameter list and a where clause into token ranges, then prints them back in
 * the shapes an impl header needs. Each parameter is cut into name, declaration and comma, so
 * `impl_params` and `type_arguments` share one printer and differ in the piece they pick.
 * `parse_generics` leaves `where_clause` unset, because its place depends on the kind of item; the
 * item parser calls `parse_where_clause` and stores the result.
 */
#include "platform/qel/generics.h"

#include "platform/qel/attribute.h"
#include "platform/qel/type.h"
#include "platform/quote/quote.h"

namespace glimmerax::qel {
namespace {

// The tokens of `spelling`, or none if it is not next.
TokenRange take_range(Reader& reader, const char* spelling) {
    // An empty range means the spelling was absent, and callers test for that instead of an error.
    const Reader start = reader;
    reader.take(spelling);
    return reader.since(start);
}

// `'a: 'b`, `T: Bound = Default` or `const N: usize = 3`, with its attributes and its comma
Result<GenericParam> parse_param(Reader& reader) {
    using Kind = GenericParam::Kind;
    GenericParam param;
    const Reader start = reader;
    TRY(parse_attributes(reader));
    if (reader.take("const")) param.kind = Kind::Const;

    // Starting after `const` but before the `'` makes the name of `const N: usize` just `N`, and
    // that of a lifetime `'a`, quote included.
    const Reader name = reader;
    if (param.kind != Kind::Const && reader.take("'")) param.kind = Kind::Lifetime;
    param.ident = TRY(reader.parse_any_ident());
    param.name = reader.since(name);

    if (param.kind == Kind::Const) {
        TRY(reader.expect(":"));
        TRY(parse_type(reader, Plus::Allowed));
    } else if (reader.take(":")) {
        TRY(parse_bounds(reader, Plus::Allowed));
    }
    // Cut before the default is read, since Rust allows no defaults in an impl header: `T: Bound =
    // Default` gives `T: Bound`.
    param.declaration = reader.since(start);

    if (param.kind == Kind::Const && reader.take("=")) TRY(parse_const_argument(reader));
    if (param.kind == Kind::Type && reader.take("=")) TRY(parse_type(reader, Plus::Allowed));
    param.comma = take_range(reader, ",");
    return param;
}

// `'a: 'b` or `for<'a> &'a T: Bound`
Result<> parse_predicate(Reader& reader) {
    if (!reader.take_lifetime()) {
        TRY(parse_optional_binder(reader));
        TRY(parse_type(reader, Plus::Allowed));
    }
    TRY(reader.expect(":"));
    return parse_bounds(reader, Plus::Allowed);
}

TokenStream print_params(const Generics& generics, TokenRange GenericParam::*piece) {
    TokenStream out;
    if (generics.params.empty()) return out;
    to_tokens(generics.opening, out);
    for (const GenericParam& param : generics.params) {
        to_tokens(param.*piece, out);
        to_tokens(param.comma, out);
    }
    to_tokens(generics.closing, out);
    return out;
}

}  // namespace

void WhereClause::push(const TokenStream& predicate) {
    // A clause the user ended with a comma, as in `where T: A,`, gets no second one. The emptiness
    // test must come first, because the other looks at the last token.
    const bool needs_comma = !predicates.empty() && !(predicates.tokens().end() - 1)->is_punct(',');
    if (needs_comma) quote_into(predicates, ",");
    predicates.append(predicate);
}

void to_tokens(const WhereClause& clause, TokenStream& out) {
    if (clause.predicates.empty()) return;
    to_tokens(Ident("where", clause.keyword), out);
    out.append(clause.predicates);
}

bool Generics::declares(GenericParam::Kind kind) const {
    for (const GenericParam& param : params) {
        if (param.kind == kind) return true;
    }
    return false;
}

TokenStream Generics::impl_params() const {
    return print_params(*this, &GenericParam::declaration);
}

TokenStream Generics::type_arguments() const {
    return print_params(*this, &GenericParam::name);
}

Result<Generics> parse_generics(Reader& reader) {
    Generics generics;
    generics.opening = take_range(reader, "<");
    if (generics.opening.empty()) return generics;
    // `<>` passes with no parameters, and `print_params` then prints no brackets either. A
    // parameter without a comma has to be the last: `<T U>` leaves the loop at `U` and fails for
    // want of a `>`.
    while (!reader.peek(">")) {
        generics.params.push_back(TRY(parse_param(reader)));
        if (generics.params.back().comma.empty()) break;
    }
    generics.closing = take_range(reader, ">");
    if (generics.closing.empty()) return reader.error("expected `,` or `>`");
    return generics;
}

Result<WhereClause> parse_where_clause(Reader& reader) {
    WhereClause clause;
    if (!reader.peek("where")) return clause;
    clause.keyword = TRY(reader.expect("where"));
    // Set after the keyword, so `predicates` holds no `where`; `to_tokens` puts it back. A
    // trailing comma is kept, which `push` relies on.
    const Reader start = reader;
    while (!reader.empty() && !reader.peek(";") && !reader.peek_group(Delimiter::Brace)) {
        TRY(parse_predicate(reader));
        if (!reader.take(",")) break;
    }
    to_tokens(reader.since(start), clause.predicates);
    return clause;
}

}  // namespace glimmerax::qel
