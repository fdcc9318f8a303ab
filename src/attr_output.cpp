// The attribute records as generated code.
#include "platform/quote/quote.h"
#include "src/attr.h"

namespace glimmerax {
namespace {

// In the order of `Trait`.
constexpr const char* TRAIT_NAMES[] = {"Debug",   "Display", "Octal",    "LowerHex", "UpperHex",
                                       "Pointer", "Binary",  "LowerExp", "UpperExp"};

TokenStream write_message(const Display& display) {
    if (!display.needs_write_macro) {
        return quote("__formatter.write_str($literal)", {{"literal", display.literal}});
    }
    return quote("::core::write!(__formatter, $literal $args)",
                 {{"literal", display.literal}, {"args", display.args}});
}

// A field named `_x` gives the binding `__display__x`, which the compiler's lint takes for the
// user's own, since it stands at the literal.
bool is_snake_case(std::string_view name) {
    const std::size_t first = name.find_first_not_of('_');
    const std::string_view inner = name.substr(first, name.find_last_not_of('_') + 1 - first);
    return inner.find("__") == std::string_view::npos &&
           inner.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
}

}  // namespace

void to_tokens(Trait trait, TokenStream& out) {
    const Ident name(TRAIT_NAMES[static_cast<std::size_t>(trait)], Span::call_site());
    quote_into(out, "::core::fmt::$name", {{"name", name}});
}

void to_tokens(const Display& display, TokenStream& out) {
    // The compiler can't see that `{self}` recurses, so this shows it a recursion at the literal.
    if (display.displays_self) {
        out.append(quote_spanned(display.literal.span(),
                                 "#[warn(unconditional_recursion)] fn _fmt() { _fmt() }"));
    }
    if (display.bindings.empty()) return out.append(write_message(display));

    TokenStream values;
    TokenStream names;
    TokenStream lints;
    for (const Binding& binding : display.bindings) {
        quote_into(values, "$value,", {{"value", binding.value}});
        quote_into(names, "$name,", {{"name", binding.name}});
        if (!is_snake_case(binding.name.text())) lints = quote("#[allow(non_snake_case)]");
    }
    quote_into(out, "match ($values) { $lints ($names) => $write }",
               {{"values", values},
                {"lints", lints},
                {"names", names},
                {"write", write_message(display)}});
}

}  // namespace glimmerax
