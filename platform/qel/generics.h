// The generics of an item, and their split for an impl header.
#pragma once

#include <vector>

#include "platform/qel/reader.h"

namespace glimmerax::qel {

struct GenericParam {
    enum class Kind { Lifetime, Type, Const };

    Kind kind = Kind::Type;
    Ident ident;
    /// `'a`, `T` or `N`.
    TokenRange name;
    /// From its attributes to its bounds or type: all but the default.
    TokenRange declaration;
    /// The comma after it, if any.
    TokenRange comma;
};

/// It prints nothing without predicates.
struct WhereClause {
    Span keyword = Span::call_site();
    TokenStream predicates;

    /// Adds a predicate, after a comma if one is needed.
    void push(const TokenStream& predicate);
};

void to_tokens(const WhereClause& clause, TokenStream& out);

struct Generics {
    TokenRange opening;
    std::vector<GenericParam> params;
    TokenRange closing;
    WhereClause where_clause;

    bool declares(GenericParam::Kind kind) const;
    /// What follows `impl`: `<'a, T: Bound, const N: usize>`, or nothing.
    TokenStream impl_params() const;
    /// What follows the type's name: `<'a, T, N>`, or nothing.
    TokenStream type_arguments() const;
};

/// `<'a, T: Bound = Default>`, if a `<` is next.
Result<Generics> parse_generics(Reader& reader);

/// `where T: Bound, 'a: 'b`, if a `where` is next.
Result<WhereClause> parse_where_clause(Reader& reader);

}  // namespace glimmerax::qel
