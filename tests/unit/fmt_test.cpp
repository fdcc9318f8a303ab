/*
 * Covers two steps for `#[error(...)]`: finding the explicitly named arguments after the format
 * string, and rewriting the placeholders that name fields. The first runs `explicit_named_args` on
 * bare tokens. The second parses a whole struct and flattens its `Display` to one line of text, so
 * that a case shows the literal, bindings, traits and flags together.
 */
#include "src/fmt.h"

#include "src/ast.h"
#include "tests/unit/fixture.h"

namespace glimmerax::testing {
namespace {

using NamedArguments = Test;
using FormatString = Test;

TEST_F(NamedArguments, TheParserIsFull) {
    EXPECT_TRUE(is_qel_full());
}

TEST_F(NamedArguments, FindsTheNamedArgumentsAndTheFirstPositionalOne) {
    // A name counts once, and `r#type` and `type` are the same name. `a == b` names nothing, nor
    // does an `=` inside a group. What follows the first `|` is the first positional argument.
    const Case cases[] = {
        {",", ""},
        {", b = 1, r#type = 2, type = 3, b = 4,", "b type "},
        {", a = 1, x + 1, y", "a | x + 1"},
        {", a == b", "| a == b"},
        {", f(a = 1, b = 2)", "| f ( a = 1 , b = 2 )"},
        {", |a, b| c = 1, f::<A, B = C>()", "| |a , b | c = 1"},
        {", «a + 1», «b» = 2", "b | « a + 1 »"},
        {", «u8»::MAX + «Vec»::<A, B>::new()", "| «u8»::MAX + «Vec»::<A, B>::new()"},
        // Only the skipper follows this one.
        {", m! x, d = 1", "d | m! x"},
        // No list of expressions: the tolerant scan takes over, and knows no positional argument.
        {", x, a = 1 y, b = 2, c == 3, (, d = 4)", "a b "},
        {", a =", "a "},
        {"x, a = 1", "a "},
    };
    for (const auto& [input, expected] : cases) {
        const Source source(input);
        qel::Reader reader(source.tokens());
        const FmtArguments arguments = explicit_named_args(reader);
        std::string found;
        for (const IdentUnraw& name : arguments.named) found += std::string(name.bare_text()) + " ";
        if (arguments.first_unnamed) found += "| " + words(*arguments.first_unnamed);
        EXPECT_EQ(words(found), words(expected)) << input;
        // The input must be used up even where it is no list of expressions.
        EXPECT_TRUE(reader.empty()) << input;
    }
}

// The literal, each binding, each formatted field with its trait, and the flags that are set.
std::string expand(const std::string& arguments, const std::string& fields) {
    const Source source("#[error(" + arguments + ")] struct S" + fields);
    const qel::Item item = qel::parse_item(source.tokens()).take();
    const Display display = Struct::from_qel(item).take().attrs.display.value();
    std::string out(display.literal.value);
    for (const auto& [name, value] : display.bindings) {
        out += "; " + std::string(name.text()) + " = " + print(value.tokens());
    }
    for (const auto& [position, trait] : display.field_traits) {
        const TokenStream path = to_stream(trait);
        // The last token of the path is the trait's name.
        out += "; " + std::to_string(position) + ":" + std::string(path.tokens().end()[-1].text());
    }
    if (!display.needs_write_macro) out += "; plain";
    if (display.uses_as_display) out += "; as_display";
    if (display.displays_self) out += "; self";
    return out;
}

TEST_F(FormatString, RewritesPlaceholdersThatNameFields) {
    // Bindings come in the order of first use, traits by field position: `a` is 0, `b` is 1,
    // `type` is 2. `\x7b` is `{`, so escapes are decoded before placeholders are sought. If an
    // argument is already called `__field_a`, underscores are added until the name is free. An
    // explicit `r#a` keeps `{a}` from meaning the field. 4294967296 is 2^32, one more than 32 bits
    // can hold.
    const Case cases[] = {
        {R"("{a}{a}")",
         "{__display_a}{__display_a}; __display_a = a . as_display ( ); 0:Display; as_display"},
        {R"("{b:x?} {a:>8} {b:#x}")",
         "{__field_b:x?} {__field_a:>8} {__field_b:#x}; __field_b = b; __field_a = a; "
         "0:Display; 1:Debug; 1:LowerHex"},
        {R"("{a:E}{a:e}{a:b}{a:X}{a:o}")",
         "{__field_a:E}{__field_a:e}{__field_a:b}{__field_a:X}{__field_a:o}; __field_a = a; "
         "0:Octal; 0:UpperHex; 0:Binary; 0:LowerExp; 0:UpperExp"},
        {R"("{a:p}")",
         "{__pointer_a:p}; __pointer_a = :: glimmerax :: __private21 :: Var ( a ); 0:Pointer"},
        {R"("{type:}")", "{__field_type:}; __field_type = r#type; 2:Display"},
        {R"("{{\x7ba:?}}}")", "{{{__field_a:?}}}; __field_a = a; 0:Debug"},
        {R"("{a:?}", __field_a = 1, ___field_a = 2)", "{____field_a:?}; ____field_a = a; 0:Debug"},
        // These name no field.
        {R"("text")", "text; plain"},
        {R"("}")", "}"},
        {R"("text", x)", "text"},
        {R"("{{a}} {} {:?} { a} {r#type} {_} {é}")", "{{a}} {} {:?} { a} {r#type} {_} {é}"},
        {R"("{a}", r#a = 1)", "{a}"},
        {R"("{007} {other}", x)", "{7} {other}; as_display"},
        {R"("{café} {selfé}")", "{café} {selfé}"},
        {R"("{self:?}")", "{self:?}"},
        {R"("{self:4}")", "{self:4}; self"},
        // These are malformed, so even their good placeholders stay.
        {R"("{a} {")", "{a} {"},
        {R"("{a} {b")", "{a} {b"},
        {R"("{a} {4294967296}")", "{a} {4294967296}"},
    };
    for (const auto& [arguments, expected] : cases) {
        EXPECT_EQ(expand(arguments, "{ a: A, b: B, r#type: C, caf: D, café: E }"), expected);
    }
    // With two fields, `{01:?}` is read as 1 and takes `_1`; 2 is past the last field and stays as
    // written.
    EXPECT_EQ(expand(R"("{01:?} {2:?} {n}", n = 1)", "(A, B);"),
              "{__field1:?} {2:?} {n}; __field1 = _1; 1:Debug");
}

}  // namespace
}  // namespace glimmerax::testing
