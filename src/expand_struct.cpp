/*
 * Generates the implementations for a struct from expressions on `self`, which the shared
 * templates wrap into methods. The builders for source and backtrace return nothing if the struct
 * has no such field, and the trait's default method then applies. The source comes first and
 * collects the bounds that the error implementation is written with. Display has a separate set,
 * so what a message needs of a field's type is not added to the error implementation directly.
 */
#include "platform/quote/quote.h"
#include "src/expand.h"
#include "src/expand_shared.h"

namespace glimmerax {
namespace {

// `self.member`, located at `span`. `self` still resolves at the call site, where it is declared:
// the two differ when a macro adds the derive to its caller's item.
TokenStream field_of_self(const Field& field, Span span) {
    return quote_spanned(span, "$self.$member",
                         {{"self", call_site_ident({"self", span})}, {"member", field.member}});
}

TokenStream borrow_field(const Field& field, Span span) {
    return quote_spanned(span, "&$field", {{"field", field_of_self(field, span)}});
}

TokenStream struct_source(const Struct& input, InferredBounds& bounds) {
    if (const auto& transparent = input.attrs.transparent) {
        // A transparent struct has one field, which validation has to ensure before this point.
        const Field& only = input.fields.at(0);
        return source_method(
            delegate_source(only, *transparent, field_of_self(only, transparent->span), bounds));
    }
    const Field* source = input.source_field();
    if (!source) return {};
    return source_method(
        some_source(*source, field_of_self(*source, source->source_span()), bounds));
}

TokenStream struct_provide(const Struct& input) {
    const Field* backtrace = input.backtrace_field();
    if (!backtrace) return {};
    const Field* source = input.source_field();
    TokenStream body;
    if (source) {
        const Span span = source->member.span();
        body = forward_request(*source, field_of_self(*source, span), borrow_field(*source, span));
    }
    // A field that is both source and backtrace has already been asked through `forward_request`.
    // With source `a` and backtrace `b`, the body asks `a` and then offers `b`, so an answer from
    // `a` takes precedence.
    if (!source || source->member != backtrace->member) {
        body.append(provide_backtrace(*backtrace, borrow_field(*backtrace, Span::call_site())));
    }
    return provide_method(body);
}

TokenStream struct_fmt_body(const Struct& input) {
    if (input.attrs.transparent) {
        return delegate_display(borrow_field(input.fields.at(0), Span::call_site()));
    }
    // A struct that gets here without being transparent must have a message, or `value()` fails.
    const Display& display = input.attrs.display.value();
    // The order matters: the message uses the names bound by the `let` and may call the imported
    // method. It stays last, without a semicolon, because it is the result of `fmt`. As `self` is
    // a reference, the pattern borrows the fields.
    const char* code = R"(
        $import
        #[allow(unused_variables, deprecated)]
        let Self $pattern = self;
        $display
    )";
    return quote(code, {{"import", use_as_display(display.uses_as_display)},
                        {"pattern", fields_pat(input.fields)},
                        {"display", display}});
}

void append_struct_display(TokenStream& out, const Struct& input, const ImplHeader& header) {
    InferredBounds bounds;
    infer_display_bounds(input.attrs, input.fields, bounds);
    const qel::WhereClause where_clause = bounds.augment_where_clause(header.generics);
    const char* code = R"(
        $impl {
            #[allow(clippy::used_underscore_binding)]
            $signature { $body }
        }
    )";
    quote_into(out, code,
               {{"impl", impl_of(to_stream(Trait::Display), header, where_clause)},
                {"signature", fmt_signature()},
                {"body", struct_fmt_body(input)}});
}

}  // namespace

TokenStream impl_struct(const Struct& input) {
    const ImplHeader header(input.ident, *input.generics);
    TokenStream out;

    InferredBounds error_bounds;
    TokenStream methods = struct_source(input, error_bounds);
    methods.append(struct_provide(input));
    append_error_impl(out, header, error_bounds, methods);

    if (input.attrs.says_how_to_display()) append_struct_display(out, input, header);
    if (const Field* from = input.from_field()) {
        // The constructor is the bare name, without generic arguments: `Wrapper<T> { … }` is not a
        // valid expression in Rust, and the compiler infers the arguments from the return type.
        append_from_impl(out, header, to_stream(header.name), *from,
                         input.distinct_backtrace_field());
    }
    return out;
}

}  // namespace glimmerax
