#include "src/fallback.h"

#include "platform/quote/quote.h"
#include "src/expand_shared.h"

namespace glimmerax::fallback {

TokenStream expand(const qel::Item& input, const Error& error) {
    const ImplHeader header(input.name, input.generics);
    const qel::WhereClause& own_clause = input.generics.where_clause;

    // The type may lack `Debug`, which the error trait needs. A plain bound that is false would be
    // an error of its own; under a binder the compiler does not check it.
    qel::WhereClause if_debug{Span::call_site(), own_clause.predicates};
    if_debug.push(quote("for<'workaround> $type: ::core::fmt::Debug,", {{"type", header.type}}));

    const char* code = R"(
        $error
        $error_impl {}
        $display_impl {
            $signature { ::core::unreachable!() }
        }
    )";
    return quote(code, {{"error", error.to_compile_error()},
                        {"error_impl", impl_of(error_trait(), header, if_debug)},
                        {"display_impl", impl_of(to_stream(Trait::Display), header, own_clause)},
                        {"signature", fmt_signature()}});
}

}  // namespace glimmerax::fallback
