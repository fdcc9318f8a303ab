/*
 * Checks where the item parser draws its borders: between a visibility and a type, a type and the
 * next field, a parameter and its default, a discriminant and the next variant. Most tests set a
 * fragment into a small struct or enum, parse the whole and compare the piece that comes back. The
 * fragments are full of commas and angle brackets that must not be taken for the end. The last two
 * tests cover refusals: malformed items, and types nested too deeply.
 */
#include "platform/qel/expr.h"
#include "platform/qel/item.h"
#include "tests/unit/fixture.h"

namespace glimmerax::testing {
namespace {

using Qel = Test;

TEST_F(Qel, FindsWhereEveryKindOfTypeEnds) {
    // Commas within angle brackets belong to the type, and the `>` of an arrow closes nothing.
    // Words such as `dyn`, `async` and `try` must also pass as plain names where a path calls for
    // one.
    for (const char* type : {
             "::a::b<'a, T, 3, -1, true, {N + 1}, «1 + 2», «'b»>::C",
             "$crate::Vec::<Vec<u8>>",
             "<<T as A<X, Y>>::B as ::C>::D<U>",
             "<[T]>::E",
             "I<Item = T, N = 3, G<'a> = &'a u8, B: X + Y,>",
             "&'a mut &&*const *mut [(u8, !); 2]",
             "&«'a» «dyn A + B»",
             "for<'a, #[x] 'b,> unsafe extern \"C\" fn(&'a u8, ...) -> fn() -> !",
             "Box<dyn for<'a> Fn(&'a u8) -> u8 + (Send) + 'static +>",
             "Box<'a + ?Sized + «a::B»>",
             "dyn ::a::B + Send",
             "(A) + Send",
             "A + Send",
             "impl Fn::(u8)",
             "a::m![1, 2]",
             "«m»!{}",
             "<dyn as async>::try",
             "A<«'a: { 1 }», &«'a + B»>",
             "_",
         }) {
        // Next shows where the type ended: a scan that stops early returns too few tokens, and one
        // that runs on swallows the comma and Next.
        const Source source("struct S(" + std::string(type) + ", Next);");
        Result<qel::Item> item = qel::parse_item(source.tokens());
        // ASSERT leaves the test at the first failure, so take() is reached only when there is an
        // item to take.
        ASSERT_TRUE(item.ok()) << type << ": " << item.error().message;
        EXPECT_EQ(words(item.take().fields.list.at(0).type.tokens), words(type));
    }
}

TEST_F(Qel, TellsAVisibilityFromATupleType) {
    // Parentheses after `pub` belong to it only if they hold a restriction. `pub(crate) (A)` has
    // one and leaves `(A)`, but in `pub (crate::A)` the path goes on after `crate`, so the
    // parentheses are the type. Empty groups before the type are skipped.
    const Case cases[] = {
        {"pub (A, B)", "(A, B)"}, {"pub (crate::A)", "(crate::A)"}, {"pub(crate) (A)", "(A)"},
        {"pub(in a::b) A", "A"},  {"#[a] «» «A»", "«A»"},           {"«pub(super)» «A»", "«A»"},
    };
    for (const auto& [field, type] : cases) {
        const Source source("«» struct S(" + field + ");");
        EXPECT_EQ(words(qel::parse_item(source.tokens()).take().fields.list.at(0).type.tokens),
                  words(type));
    }
}

TEST_F(Qel, SplitsGenericsForAnImplHeader) {
    // The parameters keep their bounds and lose their defaults, and the arguments keep only the
    // names: `const N: usize = { 1 }` gives `const N: usize` and `N`. In `Into<Vec<u8>>=Vec<u8>`
    // the run `>>=` must come apart into two closing brackets and the `=` that starts the default.
    // Empty lists and an empty where clause print nothing.
    const Case cases[] = {
        {"struct S<> where;", "S"},
        {"struct S<#[a] 'a: 'b + 'c, «'b», T: ?Sized + Into<Vec<u8>>=Vec<u8>>(T);",
         "<#[a] 'a: 'b + 'c, «'b», T: ?Sized + Into<Vec<u8>>> S<'a, «'b», T>"},
        {"enum S<const N: usize = { 1 }, const M: i8 = -1, const K: u8 = N, T = (),> {}",
         "<const N: usize, const M: i8, const K: u8, T,> S<N, M, K, T,>"},
        {"struct S<'a, T>(T) where 'a:, for<'b> &'b T: Fn() -> u8 + 'a, «T»: «a::B»,;",
         "<'a, T> S<'a, T> where 'a:, for<'b> &'b T: Fn() -> u8 + 'a, «T»: «a::B»,"},
        {"union S<T> where T: Copy { a: T }", "<T> S<T> where T: Copy"},
    };
    for (const auto& [item, header] : cases) {
        const Source source(item);
        const qel::Generics generics = qel::parse_item(source.tokens()).take().generics;
        // The pieces are joined in the order of an impl header, with the name between parameters
        // and arguments.
        TokenStream out = generics.impl_params();
        to_tokens(Ident("S", {}), out);
        out.append(generics.type_arguments());
        to_tokens(generics.where_clause, out);
        EXPECT_EQ(words(out), words(header));
    }
}

TEST_F(Qel, FindsWhereADiscriminantEnds) {
    // `<` opens a list after `::` or in a type, but compares in `a < b && c > d`. The `|` inside
    // «| X» doesn't end the closure's parameters.
    for (const char* expr : {
             "-1 << 2 | !A as u8 >> 1",
             "a < b && c > d",
             "x as u8 <= 1",
             "size_of::<Map<A, B>>() + <T as Tr<A, B>>::N",
             "X.0.1.f::<A, B>()?[0].await.0. y",
             "if let A::<X, Y> { a } | 1..=2 = b && c { 1 } else if d { 2 } else { 3 }",
             "match S { _ => 1 }.max(S { a: 1 }.a)",
             "'a: for (a, b) in 0.. { } + «'b»: while x { } + loop { }",
             "for<'a> async move |a: M<A, B>, «| X»| -> u8 { 1 }",
             "|| |a, b| return break 'a ..",
             "unsafe { 1 } + const { 2 } + async move { } + continue 'a",
             "&raw const a == &mut raw",
             "#[a] m![1, 2] != «m»!()",
             "«1 + 2» * «S» { a: 1 }.a",
             "_ = a..=b",
             "match 0..«{ 1 }» { }",
             "async + try::dyn.try",
         }) {
        const Source source("enum E { A = " + std::string(expr) + ", Next }");
        Result<qel::Item> item = qel::parse_item(source.tokens());
        ASSERT_TRUE(item.ok()) << expr << ": " << item.error().message;
        // Stopping at an inner comma, such as the one in `f::<A, B>()`, would make the second
        // variant something other than Next.
        EXPECT_EQ(item.take().variants.at(1).name.text(), "Next") << expr;
    }
}

TEST_F(Qel, ReportsAMalformedItem) {
    // Input that ends inside braces is reported at the closing brace. After a complete item empty
    // groups are allowed, but a token nested in groups is still found.
    const Case cases[] = {
        {"⟦fn⟧ f() {}", "expected one of: `struct`, `enum`, `union`"},
        {"struct S; «» ««» ⟦x⟧»", "unexpected token"},
        {"struct S { a ⟦u8⟧ }", "expected `:`"},
        {"struct S { a: ⟦}⟧", "unexpected end of input, expected type"},
        {"struct S(a::⟦fn⟧);", "expected identifier, found keyword `fn`"},
        {"struct S<T ⟦{⟧}", "expected `,` or `>`"},
        {"enum E { A = 1 + ⟦,⟧ }", "expected an expression"},
    };
    for (const Case& failure : cases) {
        const Source source(failure.input);
        expect_error(qel::parse_item(source.tokens()), source, failure);
    }
}

TEST_F(Qel, DeepNestingParsesOrSaysThatItIsTooDeep) {
    // Each pair wraps the type in one more layer, and each takes a different way into the type
    // parser.
    const std::pair<const char*, const char*> levels[] = {
        {"Vec<", ">"},      {"&", ""},      {"fn() -> ", ""},
        {"<", " as T>::X"}, {"A<B: ", ">"}, {"Box<dyn A<", ">>"},
        {"Fn() -> ", ""},
    };
    for (const auto& [opening, closing] : levels) {
        // Returns a string of its own, because the source and the item end with the call.
        const auto parse = [opening = opening, closing = closing](int depth) -> std::string {
            const Source source("struct S(" + repeat(opening, depth) + "T" +
                                repeat(closing, depth) + ");");
            const Result<qel::Item> item = qel::parse_item(source.tokens());
            return item.ok() ? "ok" : std::string(item.error().message);
        };
        // `Box<dyn A<` opens two lists at a time, so 256 repeats make 512, still below the limit
        // of 600. The 20,000 repeats must come back as an error instead of exhausting the stack.
        EXPECT_EQ(parse(256), "ok") << opening;
        EXPECT_EQ(parse(20'000), "nested too deeply; the limit is 600 levels") << opening;
    }
}

}  // namespace
}  // namespace glimmerax::testing
