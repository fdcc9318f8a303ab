/*
 * Parses an item into a model, validates it and passes it to the struct or enum generator, with a
 * failure of either step turned into the fallback's output.
 */
#include "src/expand.h"

#include "src/fallback.h"

namespace glimmerax {
namespace {

Result<TokenStream> try_expand(const qel::Item& item) {
    const Input input = TRY(Input::from_qel(item));
    TRY(input.validate());
    if (const auto* structure = std::get_if<Struct>(&input.model)) return impl_struct(*structure);
    return impl_enum(std::get<Enum>(input.model));
}

}  // namespace

TokenStream derive(const qel::Item& input) {
    Result<TokenStream> expanded = try_expand(input);
    if (!expanded.ok()) return fallback::expand(input, expanded.error());
    return expanded.take();
}

}  // namespace glimmerax
