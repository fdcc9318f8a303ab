/*
 * Runs a macro behind a C-style boundary: the tokens or a failure message go out in a plain
 * struct, whose storage the caller later hands back to be freed.
 */
#include "platform/tokens/boundary.h"

#include <new>

#include "platform/tokens/panic.h"
#include "platform/tokens/text.h"

namespace glimmerax {

struct ExpansionStorage {
    TextPool texts;
    TokenStream output;
};

Expansion run_macro(TokenStream (*expand)(TokenRange), TokenRange input) noexcept {
    Expansion expansion{};
    try {
        // Allocated inside the `try`, so that running out of memory here is reported too. After a
        // later failure `storage` is still set and must be released.
        expansion.storage = new ExpansionStorage;
        const TextScope scope(expansion.storage->texts);
        expansion.storage->output = expand(input);
        const TokenRange output = expansion.storage->output.tokens();
        // Taken from the stream in `storage`, which outlives this call.
        expansion.tokens = output.begin();
        expansion.count = static_cast<std::size_t>(output.end() - output.begin());
    } catch (const Panic& broken) {
        expansion.failure = broken.message;
    } catch (const std::bad_alloc&) {
        expansion.failure = "out of memory";
    } catch (...) {
        expansion.failure = "internal error: the C++ library threw an exception";
    }
    return expansion;
}

void glimmerax_release(ExpansionStorage* storage) noexcept {
    delete storage;
}

}  // namespace glimmerax
