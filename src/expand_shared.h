// What structs, enums and the placeholders of a rejected item generate alike.
#pragma once

#include <vector>

#include "src/ast.h"
#include "src/generics.h"

namespace glimmerax {

/// The identifier at its own location, resolved at the call site.
Ident call_site_ident(Ident ident);

/// The pieces that all implementations for one item have in common.
struct ImplHeader {
    ImplHeader(const Ident& ident, const qel::Generics& item_generics);

    const qel::Generics& generics;
    Ident name;
    /// What follows `impl`.
    TokenStream params;
    /// The name with its generic arguments.
    TokenStream type;
};

/// An implementation of `trait`, up to its opening brace.
TokenStream impl_of(const TokenStream& trait, const ImplHeader& header,
                    const qel::WhereClause& where_clause);

// Field types and patterns

/// The `T` of a type that is written `Option<T>`, or null.
const qel::Type* type_parameter_of_option(const qel::Type& ty);
bool type_is_option(const qel::Type& ty);
/// The `T` of `Option<T>`, or else the type itself.
TokenStream unoptional_type(const qel::Type& ty);

/// A pattern that binds every field to its binding name: `(_0, _1)`, `{ a, b }` or `{}`.
TokenStream fields_pat(const std::vector<Field>& fields);

// The error trait. A `receiver` is an expression for a field that methods can be called on, and a
// `reference` is one that borrows it.

TokenStream error_trait();

/// Adds the bounds on `Self` that a generic item needs to `bounds`.
void append_error_impl(TokenStream& out, const ImplHeader& header, InferredBounds& bounds,
                       const TokenStream& methods);

TokenStream source_method(const TokenStream& body);
/// The source of a transparent field: its source's. Adds the bound that this needs.
TokenStream delegate_source(const Field& field, const TransparentAttr& transparent,
                            const TokenStream& receiver, InferredBounds& bounds);
/// `Some` of a source field. Adds the bound that this needs.
TokenStream some_source(const Field& field, const TokenStream& receiver, InferredBounds& bounds);

TokenStream provide_method(const TokenStream& body);
/// Statements that pass `request` on to a source field.
TokenStream forward_request(const Field& field, const TokenStream& receiver,
                            const TokenStream& reference);
/// A statement that answers `request` with a backtrace field.
TokenStream provide_backtrace(const Field& field, const TokenStream& reference);

// Display

TokenStream fmt_signature();

/// The import that `.as_display()` needs, or nothing.
TokenStream use_as_display(bool needed);
/// Displays a transparent field.
TokenStream delegate_display(const TokenStream& reference);
/// Adds the bounds that displaying a struct or a variant needs.
void infer_display_bounds(const Attrs& attrs, const std::vector<Field>& fields,
                          InferredBounds& bounds);

// From

/// `constructor` is the path of the struct or variant. `backtrace_field` may be null.
void append_from_impl(TokenStream& out, const ImplHeader& header, const TokenStream& constructor,
                      const Field& from_field, const Field* backtrace_field);

}  // namespace glimmerax
