/*
 * Checks how format arguments are collected: which `.0` and `.name` shorthands become bindings,
 * which tokens pass through unchanged, and where the results point. The three tests go through
 * `collect` and compare its tokens as text.
 */
#include "src/attr.h"

#include "tests/unit/fixture.h"

namespace glimmerax::testing {
namespace {

using FormatArguments = Test;

Result<TokenStream> collect(const Source& source) {
    qel::Reader reader(source.tokens());
    return attr::parse_token_expr(reader, false);
}

TEST_F(FormatArguments, ShorthandsBecomeBindingsWhereAnExpressionBegins) {
    // A number binds by its value, so `.0x10` gives `_16`. In `.0.1.2` the lexer makes `0.1` one
    // literal; only its `0` binds and the rest stays field access.
    const Case cases[] = {
        {", .0, .name, .r#type, .0x10, .0.1.2", ", _0, name, r#type, _16, _0 . 1 . 2"},
        {", a + .0 == -.1 && !.b | *.2 / &mut .3", ", a + _0 == -_1 && !b | *_2 / &mut _3"},
        {", if .a { .0; .1 } else { [.2] }", ", if a { _0; _1 } else { [_2] }"},
        {", match .0 { _ => .1 }, for x in .2 {}", ", match _0 { _ => _1 }, for x in _2 {}"},
        {", a > .0, a < .1, n = .2", ", a > _0, a < _1, n = _2"},
        {", f::<fn() -> A<B>>(.0) > .1", ", f::<fn() -> A<B>>(_0) > _1"},
        {", .«0», .«name»", ", _0, «name»"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(words(collect(Source(input)).take()), words(expected));
    }
}

TEST_F(FormatArguments, AllElseIsCopiedWithItsSpacing) {
    for (const char* input : {
             ".0",
             ", x.0, self.0, f().a, x?.a, r#if .0, 1..2, ..3",
             ", .await, .self, ._, .\"a\", .",
             ", .0.1f32, .1e5, .0.1e5, .0. , .1.4294967296",
             ", None::<A<B>>.a, None::<fn() -> A>.b",
             ", «.0» .1, «a +» .2",
         }) {
        const Source source(input);
        // `print` rather than `words`, since it keeps joint tokens together and so shows a change
        // of spacing.
        EXPECT_EQ(print(collect(source).take().tokens()), print(source.tokens()));
    }
}

TEST_F(FormatArguments, BindingsKeepTheirLocationAndResolveWhereTheyAreDeclared) {
    // `~call` marks a name that resolves at the call site though it is located at the shorthand.
    // The `[` in the output is located at its whole group, `[.a]`.
    const Case cases[] = {
        {", .7", "⟦, @,⟧ ⟦_7 @7 ~call⟧"},
        {", .0.1", "⟦, @,⟧ ⟦_0 @0.1 ~call⟧ ⟦. 1 @0.1⟧"},
        {", .r#type", "⟦, @,⟧ ⟦r#type @r#type ~call⟧"},
        {", .«r#type»", "⟦, @,⟧ ⟦r#type @r#type ~call⟧"},
        {", .r#kind", "⟦, @,⟧ ⟦r#kind @r#kind⟧"},
        {"[.a]", "⟦[ @[.a]⟧ ⟦a @a⟧ ⟦] @[.a]⟧"},
    };
    for (const auto& [input, expected] : cases) {
        const Source source(input);
        EXPECT_EQ(source.print_spans(collect(source).take().tokens()), expected);
    }
}

}  // namespace
}  // namespace glimmerax::testing
