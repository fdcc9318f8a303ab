/*
 * Generates the implementations for an enum: the error trait in every case, `Display` and `From`
 * where the variants ask for them. The error and display methods are a single match on the enum
 * with one arm per variant, so the arm builders return a pattern together with its result.
 * Building the source arms also collects bounds, which is why they are finished before the error
 * implementation's where clause is made. Display collects a set of its own before it writes
 * anything.
 */
#include "platform/quote/quote.h"
#include "src/expand.h"
#include "src/expand_shared.h"

namespace glimmerax {
namespace {

TokenStream variant_path(const ImplHeader& header, const Variant& variant) {
    return quote("$type::$variant", {{"type", header.name}, {"variant", variant.ident}});
}

// The arms name variants and fields that the user may have marked deprecated, which would
// otherwise warn inside generated code.
TokenStream match_self(const TokenStream& arms) {
    return quote("#[allow(deprecated)] match self { $arms }", {{"arms", arms}});
}

TokenStream source_arm(const Variant& variant, const TokenStream& path, InferredBounds& bounds) {
    if (const auto& transparent = variant.attrs.transparent) {
        // This relies on validation: `at(0)` needs a field to be there, and the pattern below has
        // no `..`, so Rust would reject it for a variant with a second field.
        const Field& only = variant.fields.at(0);
        // Located at the attribute, but resolved at the call site, where the pattern declares it.
        const TokenStream binding = to_stream(call_site_ident({"transparent", transparent->span}));
        return quote("$path { $member: transparent } => $source,",
                     {{"path", path},
                      {"member", only.member},
                      {"source", delegate_source(only, *transparent, binding, bounds)}});
    }
    // The brace form serves tuple variants too, since Rust accepts an index as a field name: a
    // source in field 0 of `E::V` gives the pattern `E::V { 0: source, .. }`.
    if (const Field* source = variant.source_field()) {
        return quote("$path { $member: source, .. } => $source,",
                     {{"path", path},
                      {"member", source->member},
                      {"source", some_source(*source, quote("source"), bounds)}});
    }
    // `{ .. }` matches unit, tuple and struct variants alike, so the shape needs no case of its
    // own. The arm can't be left out, because the match must be exhaustive.
    return quote("$path { .. } => ::core::option::Option::None,", {{"path", path}});
}

TokenStream provide_arm(const Variant& variant, const TokenStream& path) {
    const Field* backtrace = variant.backtrace_field();
    // A variant without a backtrace field answers nothing, even if it has a source that could.
    if (!backtrace) return quote("$path { .. } => {}", {{"path", path}});

    const Field* source = variant.source_field();
    const bool source_is_backtrace = source && source->member == backtrace->member;
    // Unlike a struct, a variant does not ask its source when another field has `#[backtrace]`.
    const bool asks_source = source_is_backtrace || (source && !backtrace->attrs.backtrace);

    TokenStream bindings;
    TokenStream body;
    // The source is asked before the variant's own backtrace is offered. A `Request` keeps the
    // first value it is given, so a backtrace from deeper down wins.
    if (asks_source) body = forward_request(*source, quote("source"), quote("source"));
    // A field in both roles is bound once, as `source`, because Rust rejects a pattern that names
    // a field twice. With a source in field 0 and a backtrace without the attribute in field 1,
    // the bindings are `1: backtrace, 0: source,`.
    if (!source_is_backtrace) {
        quote_into(bindings, "$member: backtrace,", {{"member", backtrace->member}});
        body.append(provide_backtrace(*backtrace, quote("backtrace")));
    }
    if (asks_source) quote_into(bindings, "$member: source,", {{"member", source->member}});
    return quote("$path { $bindings .. } => { $body }",
                 {{"path", path}, {"bindings", bindings}, {"body", body}});
}

TokenStream error_methods(const Enum& input, const ImplHeader& header, InferredBounds& bounds) {
    TokenStream methods;
    // Without a source or backtrace anywhere, the method is left out and the trait's default
    // applies.
    if (input.has_source()) {
        TokenStream arms;
        for (const Variant& variant : input.variants) {
            arms.append(source_arm(variant, variant_path(header, variant), bounds));
        }
        methods = source_method(match_self(arms));
    }
    if (input.has_backtrace()) {
        TokenStream arms;
        for (const Variant& variant : input.variants) {
            arms.append(provide_arm(variant, variant_path(header, variant)));
        }
        methods.append(provide_method(match_self(arms)));
    }
    return methods;
}

// The expression of a variant's arm in `fmt`.
TokenStream format_variant(const Variant& variant) {
    if (const auto& display = variant.attrs.display) {
        // The recursion guard is an item, so it needs a block.
        return quote(display->displays_self ? "{ $display }" : "$display", {{"display", *display}});
    }
    // The fields go to the function in declaration order, with the formatter last: two unnamed
    // fields give `path(_0, _1, __formatter)`.
    if (const auto& fmt = variant.attrs.fmt) {
        TokenStream fields;
        for (const Field& field : variant.fields) {
            quote_into(fields, "$name,", {{"name", field.member.binding_name()}});
        }
        return quote("$path($fields __formatter)", {{"path", fmt->path}, {"fields", fields}});
    }
    // What remains is taken for a transparent variant, so it must have a field 0.
    return delegate_display(to_stream(variant.fields.at(0).member.binding_name()));
}

void append_enum_display(TokenStream& out, const Enum& input, const ImplHeader& header) {
    InferredBounds bounds;
    bool uses_as_display = false;
    // The variants are gone through once before any output, since the where clause and the import
    // stand ahead of the arms and depend on all of them.
    for (const Variant& variant : input.variants) {
        infer_display_bounds(variant.attrs, variant.fields, bounds);
        uses_as_display |= variant.attrs.display && variant.attrs.display->uses_as_display;
    }
    const qel::WhereClause where_clause = bounds.augment_where_clause(header.generics);
    // A reference to an empty enum is not itself empty, so a match without arms needs the value.
    const TokenStream scrutinee = quote(input.variants.empty() ? "*self" : "self");
    const auto arms = [&](TokenStream& into) {
        for (const Variant& variant : input.variants) {
            quote_into(into, "$path $pattern => $format,",
                       {{"path", variant_path(header, variant)},
                        {"pattern", fields_pat(variant.fields)},
                        {"format", format_variant(variant)}});
        }
    };
    // The pattern binds every field, whether the message mentions it or not, hence the allowance
    // for unused variables.
    const char* code = R"(
        $impl {
            $signature {
                $import
                #[allow(unused_variables, deprecated, clippy::used_underscore_binding)]
                match $scrutinee { $arms }
            }
        }
    )";
    quote_into(out, code,
               {{"impl", impl_of(to_stream(Trait::Display), header, where_clause)},
                {"signature", fmt_signature()},
                {"import", use_as_display(uses_as_display)},
                {"scrutinee", scrutinee},
                {"arms", arms}});
}

}  // namespace

TokenStream impl_enum(const Enum& input) {
    const ImplHeader header(input.ident, *input.generics);
    TokenStream out;

    InferredBounds error_bounds;
    // `error_methods` fills `error_bounds` while the arguments are evaluated. `append_error_impl`
    // takes the set by reference and reads it in its body, so it sees the finished set.
    append_error_impl(out, header, error_bounds, error_methods(input, header, error_bounds));

    if (input.has_display()) append_enum_display(out, input, header);
    for (const Variant& variant : input.variants) {
        if (const Field* from = variant.from_field()) {
            append_from_impl(out, header, variant_path(header, variant), *from,
                             variant.distinct_backtrace_field());
        }
    }
    return out;
}

}  // namespace glimmerax
