/*
 * Holds the templates and the checks on field types from which the struct and enum generators, and
 * partly the fallback, assemble their output. An `ImplHeader` is made once per item and supplies
 * its name, parameters and type to the implementations. Functions that use a field whose type
 * mentions a type parameter also insert a bound into the caller's `InferredBounds`. The where
 * clause is made from that set, so such calls have to come before `append_error_impl` or
 * `augment_where_clause`.
 */
#include "src/expand_shared.h"

#include "platform/quote/quote.h"
#include "src/lib.h"

namespace glimmerax {
namespace {

TokenStream backtrace_type() {
    return quote("::glimmerax::$private::Backtrace", {{"private", Private{}}});
}

void infer_format_bound(const Field& field, Trait trait, InferredBounds& bounds) {
    // A type without type parameters needs no bound, as the compiler can check it directly where
    // the generated body uses it.
    if (field.mentions_type_param) bounds.insert(to_stream(*field.ty), to_stream(trait));
}

TokenStream from_initializer(const Field& from_field, const Field* backtrace_field,
                             const Ident& source_var) {
    TokenStream fields;
    // The parameter of `from` has the type inside an `Option`, as `append_from_impl` strips it, so
    // an optional field has to wrap the value again. Unnamed fields use the same form: `{ 0:
    // source, }`.
    quote_into(fields,
               type_is_option(*from_field.ty) ? "$member: ::core::option::Option::Some($source),"
                                              : "$member: $source,",
               {{"member", from_field.member}, {"source", source_var}});
    if (backtrace_field) {
        // An `Option` is filled directly. Other types go through `From`, which changes nothing for
        // a plain `Backtrace` and also covers wrappers such as `Arc<Backtrace>`.
        quote_into(fields,
                   type_is_option(*backtrace_field->ty)
                       ? "$member: ::core::option::Option::Some($backtrace::capture()),"
                       : "$member: ::core::convert::From::from($backtrace::capture()),",
                   {{"member", backtrace_field->member}, {"backtrace", backtrace_type()}});
    }
    return quote("{ $fields }", {{"fields", fields}});
}

}  // namespace

Ident call_site_ident(Ident ident) {
    ident.set_span(ident.span().resolved_at(Span::call_site()));
    return ident;
}

// Members are initialized in the order of their declaration, so `type` can use `generics` and
// `name` only while it is declared after them. `generics` is a reference, so the item's generics
// must outlive the header.
ImplHeader::ImplHeader(const Ident& ident, const qel::Generics& item_generics)
    : generics(item_generics),
      name(call_site_ident(ident)),
      params(generics.impl_params()),
      type(quote("$name $arguments", {{"name", name}, {"arguments", generics.type_arguments()}})) {}

TokenStream impl_of(const TokenStream& trait, const ImplHeader& header,
                    const qel::WhereClause& where_clause) {
    // For `Wrapper<T>` and `Display` this gives `impl<T> ::core::fmt::Display for Wrapper<T>` and
    // the where clause. The caller adds the braces.
    const char* code = R"(
        #[allow(unused_qualifications)]
        #[automatically_derived]
        impl $params $trait for $type $where_clause
    )";
    return quote(code, {{"params", header.params},
                        {"trait", trait},
                        {"type", header.type},
                        {"where_clause", where_clause}});
}

const qel::Type* type_parameter_of_option(const qel::Type& ty) {
    const qel::PathSegment* last = ty.last_segment();
    // The test goes by spelling alone: `std::option::Option<T>` counts, while an alias of it does
    // not. A type without a path segment gives null, as does an `Option` whose one argument is not
    // a type. The result points into `ty` and must not outlive it.
    if (!last || last->ident.text() != "Option" || last->generic_arguments.size() != 1) {
        return nullptr;
    }
    const qel::GenericArgument& argument = last->generic_arguments.front();
    return argument.kind == qel::GenericArgument::Kind::Type ? &argument.type : nullptr;
}

bool type_is_option(const qel::Type& ty) {
    return type_parameter_of_option(ty) != nullptr;
}

TokenStream unoptional_type(const qel::Type& ty) {
    const qel::Type* inner = type_parameter_of_option(ty);
    return to_stream(inner ? *inner : ty);
}

TokenStream fields_pat(const std::vector<Field>& fields) {
    TokenStream names;
    for (const Field& field : fields) {
        // `names` is empty only at the first field, so commas stand only between names.
        quote_into(names, names.empty() ? "$name" : ", $name",
                   {{"name", field.member.binding_name()}});
    }
    // The first field speaks for all, since Rust does not mix named and unnamed fields. No fields
    // gives empty braces, which match a unit or an empty tuple form as well.
    const bool positional = !fields.empty() && !fields.front().member.is_named();
    return quote(positional ? "($names)" : "{ $names }", {{"names", names}});
}

TokenStream error_trait() {
    return quote("::glimmerax::$private::Error", {{"private", Private{}}});
}

void append_error_impl(TokenStream& out, const ImplHeader& header, InferredBounds& bounds,
                       const TokenStream& methods) {
    // The error trait requires `Debug` and `Display` of its implementor. With type parameters
    // these may hold for some arguments only, so the implementation has to state them as
    // conditions or the compiler rejects it.
    if (header.generics.declares(qel::GenericParam::Kind::Type)) {
        bounds.insert(quote("Self"), to_stream(Trait::Debug));
        bounds.insert(quote("Self"), to_stream(Trait::Display));
    }
    const qel::WhereClause where_clause = bounds.augment_where_clause(header.generics);
    quote_into(out, "$impl { $methods }",
               {{"impl", impl_of(error_trait(), header, where_clause)}, {"methods", methods}});
}

TokenStream source_method(const TokenStream& body) {
    // The import lets the body call `.as_dyn_error()`; `as _` brings in the methods without a name
    // that could clash with the user's.
    const char* code = R"(
        fn source(&self) -> ::core::option::Option<&(dyn $error + 'static)> {
            use ::glimmerax::$private::AsDynError as _;
            $body
        }
    )";
    return quote(code, {{"error", error_trait()}, {"private", Private{}}, {"body", body}});
}

TokenStream delegate_source(const Field& field, const TransparentAttr& transparent,
                            const TokenStream& receiver, InferredBounds& bounds) {
    // No `'static` is asked for here, unlike in `some_source`: the field itself is not returned,
    // only what its own `source` gives.
    if (field.mentions_type_param) bounds.insert(to_stream(*field.ty), error_trait());
    return quote_spanned(transparent.span,
                         "::glimmerax::$private::Error::source($receiver.as_dyn_error())",
                         {{"private", Private{}}, {"receiver", receiver}});
}

TokenStream some_source(const Field& field, const TokenStream& receiver, InferredBounds& bounds) {
    // The field itself becomes a `dyn Error + 'static`, so its type must be both. For an
    // `Option<T>` the bound falls on `T`, as the option is no error.
    if (field.mentions_type_param) {
        bounds.insert(unoptional_type(*field.ty),
                      quote("$error + 'static", {{"error", error_trait()}}));
    }
    TokenStream value = receiver;
    // On `None`, the `?` leaves the generated `source` early with `None`, so the outer `Some` is
    // reached only with a value. An optional field `cause` gives
    // `Some(self.cause.as_ref()?.as_dyn_error())`.
    if (type_is_option(*field.ty)) value.append(quote_spanned(field.member.span(), ".as_ref()?"));
    value.append(quote_spanned(field.source_span(), ".as_dyn_error()"));
    return quote("::core::option::Option::Some($value)", {{"value", value}});
}

TokenStream provide_method(const TokenStream& body) {
    const char* code = R"(
        fn provide<'_request>(&'_request self, request: &mut ::core::error::Request<'_request>) {
            $body
        }
    )";
    return quote(code, {{"body", body}});
}

TokenStream forward_request(const Field& field, const TokenStream& receiver,
                            const TokenStream& reference) {
    const char* forward = "$receiver.glimmerax_provide($request);";
    // The `if let` matches on the reference, which keeps it from moving the value out of the
    // borrowed error. An absent source is skipped.
    if (type_is_option(*field.ty)) {
        forward = R"(
            if let ::core::option::Option::Some(source) = $reference {
                source.glimmerax_provide($request);
            }
        )";
    }
    TokenStream out =
        quote("use ::glimmerax::$private::GlimmeraxProvide as _;", {{"private", Private{}}});
    // `request` is quoted on its own because the rest takes the member's span. It has to resolve
    // to the parameter that `provide_method` declares, even if the member comes from a macro.
    out.append(quote_spanned(
        field.member.span(), forward,
        {{"receiver", receiver}, {"reference", reference}, {"request", quote("request")}}));
    return out;
}

TokenStream provide_backtrace(const Field& field, const TokenStream& reference) {
    // With the type spelled out, a reference to a wrapper such as `Arc<Backtrace>` is coerced to
    // `&Backtrace`.
    const char* provide = "request.provide_ref::<$type>($reference);";
    if (type_is_option(*field.ty)) {
        provide = R"(
            if let ::core::option::Option::Some(backtrace) = $reference {
                request.provide_ref::<$type>(backtrace);
            }
        )";
    }
    return quote(provide, {{"type", backtrace_type()}, {"reference", reference}});
}

TokenStream fmt_signature() {
    // The name `__formatter` is shared with the message, `delegate_display` and the `fmt` arms of
    // enums, so it must change everywhere at once. A plainer name could be shadowed by the binding
    // of a user's field.
    return quote("fn fmt(&self, __formatter: &mut ::core::fmt::Formatter) -> ::core::fmt::Result");
}

TokenStream use_as_display(bool needed) {
    if (!needed) return {};
    return quote("use ::glimmerax::$private::AsDisplay as _;", {{"private", Private{}}});
}

TokenStream delegate_display(const TokenStream& reference) {
    return quote("::core::fmt::Display::fmt($reference, __formatter)", {{"reference", reference}});
}

void infer_display_bounds(const Attrs& attrs, const std::vector<Field>& fields,
                          InferredBounds& bounds) {
    if (attrs.transparent) infer_format_bound(fields.at(0), Trait::Display, bounds);
    if (!attrs.display) return;
    // The pairs were recorded when the format string was scanned: `{0:?} {1}` asks for `Debug` on
    // the type of field 0 and `Display` on that of field 1.
    for (const auto& [position, trait] : attrs.display->field_traits) {
        infer_format_bound(fields.at(position), trait, bounds);
    }
}

void append_from_impl(TokenStream& out, const ImplHeader& header, const TokenStream& constructor,
                      const Field& from_field, const Field* backtrace_field) {
    // The field must carry `#[from]`, so callers pass what `from_field()` returned.
    const Span span = from_field.attrs.from.value().span;
    const Ident source("source", span);
    const TokenStream from = unoptional_type(*from_field.ty);
    const char* function_code = R"(
        #[allow(clippy::redundant_field_names)]
        fn from($source: $from) -> Self {
            $constructor $initializer
        }
    )";
    const TokenStream function = quote(
        function_code, {{"source", source},
                        {"from", from},
                        {"constructor", constructor},
                        {"initializer", from_initializer(from_field, backtrace_field, source)}});

    // The trailing comma is needed, as more lints may be appended directly after it.
    TokenStream lints = quote("deprecated, unused_qualifications,");
    if (header.generics.declares(qel::GenericParam::Kind::Lifetime)) {
        quote_into(lints, "clippy::elidable_lifetime_names, clippy::needless_lifetimes,");
    }
    quote_into(out, "#[allow($lints)]", {{"lints", lints}});
    // At `#[from]`, which is then where the compiler reports conflicting conversions.
    const char* impl_code = R"(
        #[automatically_derived]
        impl $params ::core::convert::From<$from> for $type $where_clause {
            $function
        }
    )";
    // The item's own where clause is enough: the conversion just stores the source, so it needs
    // none of the bounds that the other implementations infer.
    out.append(quote_spanned(span, impl_code,
                             {{"params", header.params},
                              {"from", from},
                              {"type", header.type},
                              {"where_clause", header.generics.where_clause},
                              {"function", function}}));
}

}  // namespace glimmerax
