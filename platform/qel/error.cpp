#include "platform/qel/error.h"

#include "platform/qel/reader.h"
#include "platform/quote/quote.h"
#include "platform/tokens/literal.h"
#include "platform/tokens/text.h"

namespace glimmerax {

Error Error::at(Span span, std::string_view message) {
    return {span, span, intern(message)};
}

Error Error::at(TokenRange node, std::string_view message) {
    TokenStream trees;
    trees.append(node);
    qel::Reader reader(trees.tokens());
    reader.skip_empty_groups();
    Error error = reader.empty() ? at(Span::call_site(), message) : reader.error(message);
    for (; !reader.empty(); reader.skip_empty_groups()) {
        error.last = (reader.take_tree().end() - 1)->span;
    }
    return error;
}

// The compiler reports a macro call from the start of its path to the end of its arguments, unless
// the two differ in hygiene. So a token that was made to resolve elsewhere counts as written.
TokenStream Error::to_compile_error() const {
    const TokenStream path = quote_spanned(first.as_written(), "::core::compile_error!");
    const Span end = last.as_written();
    return quote_spanned(end, "$path { $message }",
                         {{"path", path}, {"message", StringLiteral::make(message, end)}});
}

}  // namespace glimmerax
