/*
 * Leads from the tokens of one item to the generated code: a parse error becomes compile-error
 * tokens, and the exported function runs the same path through `run_macro`.
 */
#include "src/lib.h"

#include "platform/qel/item.h"
#include "src/expand.h"

namespace glimmerax {

TokenStream derive_error(TokenRange input) {
    Result<qel::Item> item = qel::parse_item(input);
    return item.ok() ? derive(item.take()) : item.error().to_compile_error();
}

Expansion glimmerax_derive_error(const Token* input, std::size_t count) noexcept {
    return run_macro(derive_error, {input, input + count});
}

void to_tokens(Private, TokenStream& out) {
    to_tokens(Ident("__private21", Span::call_site()), out);
}

}  // namespace glimmerax
