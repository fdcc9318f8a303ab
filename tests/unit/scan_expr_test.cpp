/*
 * Runs scan_expr() over a token reader and checks how far it moves. An expression it can follow
 * must be consumed whole, up to a separating comma or the end of the input. One that it can't
 * follow must give an error at the marked token.
 */
#include "src/scan_expr.h"

#include "tests/unit/fixture.h"

namespace glimmerax::testing {
namespace {

using ScanExpr = Test;

TEST_F(ScanExpr, StopsAtTheCommaAfterTheExpression) {
    for (const std::string expr : {
             "a <<= -b * !c != *d",
             "&mut a == &raw const b && &raw mut c || &raw",
             "_ = f(x)[0]?.await.0.1.m::<A, B>() as M<A, B> + 1",
             "<T as A<X, Y>>::f::<A, B>",
             "S { a: 1 } + m![a, b] + «a, b» + #[a] true",
             "if a { } else if b == S { } else { }.f()",
             "if let box ref mut a @ &A::<X, Y>(_) | 1..=2 | m!() | ..3 = b { }",
             "match x { } + while (a) { } + for (a, b) in 0.. { }",
             "while break { } + if return 1 { }",
             "|a, b| move || static async || const |c, d| 1",
             "for<'a, 'b> move |x| -> M<A, B> { x }",
             "async move { } + async |a, b| const { } + unsafe { }",
             "'a: loop { } + break 'a 5 + continue 'a + continue",
             "yield return",
             "break as u8",
             "..=a..=b..c.. ..",
             "a.. .b",
         }) {
        // Each expression is scanned twice, once up to the end of the input and once up to a
        // comma, which must stay unread.
        for (const std::string rest : {"", " , next"}) {
            const Source source(expr + rest);
            qel::Reader reader(source.tokens());
            // The copy keeps the starting position while scan_expr() advances the original, and
            // since() then gives the tokens between the two.
            const qel::Reader start = reader;
            EXPECT_TRUE(scan_expr(reader).ok()) << expr;
            EXPECT_EQ(words(reader.since(start)), words(expr));
        }
    }
}

TEST_F(ScanExpr, RefusesWhatItsTablesCannotFollow) {
    // An empty ⟦⟧ stands for the end of the input, where the message gains a prefix. A comma ends
    // an expression only once it is complete: `if c, d` is refused because the body is still due.
    const Case cases[] = {
        {"a ⟦b⟧", "unsupported expression"},
        {"a ⟦<⟧- b", "unsupported expression"},
        {"x.⟦self⟧", "unsupported expression"},
        {"|x| -> u8 ⟦x⟧", "unsupported expression"},
        {"if c⟦,⟧ d", "unsupported expression"},
        {"if c⟦⟧", "unexpected end of input, unsupported expression"},
        {"x.f::⟦y⟧", "expected `<`"},
        {"let x⟦:⟧ u8 = 1", "expected identifier"},
        {"⟦⟧", "unexpected end of input, expected identifier"},
    };
    for (const Case& failure : cases) {
        const Source source(failure.input);
        qel::Reader reader(source.tokens());
        expect_error(scan_expr(reader), source, failure);
    }
}

}  // namespace
}  // namespace glimmerax::testing
