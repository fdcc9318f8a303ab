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
    for (const Binding& binding : display.bindings) {
        quote_into(values, "$value,", {{"value", binding.value}});
        quote_into(names, "$name,", {{"name", binding.name}});
    }
    quote_into(out, "match ($values) { ($names) => $write }",
               {{"values", values}, {"names", names}, {"write", write_message(display)}});
}

}  // namespace glimmerax
