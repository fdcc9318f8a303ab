/*
 * Covers the token layer from single literals up to a whole macro call. Literals are decoded or
 * classified, templates are filled and printed, and run_macro() is called with functions that
 * throw and from several threads at once. An Expansion holds either tokens or a failure message,
 * and its storage is handed back through glimmerax_release() after use.
 */
#include <new>
#include <thread>
#include <vector>

#include "platform/quote/quote.h"
#include "platform/tokens/boundary.h"
#include "platform/tokens/literal.h"
#include "platform/tokens/panic.h"
#include "src/lib.h"
#include "tests/unit/fixture.h"

namespace glimmerax::testing {
namespace {

using namespace std::string_literals;
using Tokens = Test;

// Makes the token directly from the text, without a lexer, so that malformed literals can be tried
// too.
Token literal(std::string_view text) {
    return Token::with_text(TokenKind::Literal, text, {});
}

TEST_F(Tokens, StringValues) {
    // The `s` suffix keeps the part after the embedded NUL. A backslash at the end of a line drops
    // all the white space that follows, further line breaks included. The raw string with two
    // hashes goes on past `"#`.
    const Case cases[] = {
        {R"("")", ""},
        {R"("a\n\r\t\\\'\"\0b")", "a\n\r\t\\'\"\0b"s},
        {R"("\x41\x7b")", "A{"},
        {R"("\u{41}\u{e9}\u{20AC}\u{1_F600}")", "Aé€😀"},
        {"\"a\\\n \t\n\r b\"", "ab"},
        {"\"\\\n  \"", ""},
        {R"("a"suffix)", "a"},
        {R"(r"a\n")", R"(a\n)"},
        {R"(r##"a"#b"##)", R"(a"#b)"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StringLiteral::read(literal(text)).value().value, value) << text;
    }
    for (const char* malformed : {R"(")", R"("\q")", R"("\")", R"("\x80")", R"("\x4")", R"("\u{}")",
                                  R"("\u{D800}")", R"("\u{110000}")", R"("\u{41")"}) {
        EXPECT_FALSE(StringLiteral::read(literal(malformed))) << malformed;
    }
}

TEST_F(Tokens, Numbers) {
    // In `0x1e5` the e is a digit, giving 256 + 224 + 5 = 485. The value must fit 32 bits, and a
    // larger one is lost while its suffix remains. The last number is 2^64 + 1, which would pass
    // for 1 if a 64-bit sum wrapped.
    const Case integers[] = {
        {"007", "7"},
        {"1_000_", "1000"},
        {"0x1e5", "485"},
        {"0o17", "15"},
        {"0b1_01u8", "5u8"},
        {"1f32", "1f32"},
        {"1em", "1em"},
        {"4294967295", "4294967295"},
        {"4294967296u64", "too large u64"},
        {"18446744073709551617", "too large "},
    };
    for (const auto& [text, expected] : integers) {
        const auto [value, suffix] = parse_integer(text).value();
        EXPECT_EQ((value ? std::to_string(*value) : "too large ") + std::string(suffix), expected);
    }
    for (const char* text : {"0.1", "1.", "1e5", "1E-5", "1_e_5", "2.5f32"}) {
        EXPECT_EQ(literal_kind(literal(text)), LiteralKind::Float) << text;
    }
    for (const char* text : {"'a'", "b'a'", R"(b"a")", R"(br"a")", R"(c"a")"}) {
        EXPECT_EQ(literal_kind(literal(text)), LiteralKind::Other) << text;
    }
}

TEST_F(Tokens, ANodeIsPrintedBalancedAndDoesNotGlue) {
    const Source source("«a b» «c» «A<B>>»");
    const Token* all = source.tokens().begin();
    // The range starts at `b` and stops before the last `>`, so it cuts through the first and
    // third groups. Their unpaired marks are dropped, while « c » is whole and stays. The final
    // `>` was followed directly by another, yet must not join the template's `=` into `>=`.
    const TokenRange node{all + 2, all + 12};
    EXPECT_EQ(print(quote("$node=", {{"node", node}}).tokens()), "b « c » A < B > =");
}

TEST_F(Tokens, TemplatesJoinOnlyOperatorsAndSpanOnlyTheirOwnTokens) {
    // `->`, `..` and `=>` stay whole, but `<::` and `?.` come apart, as neither is a single
    // operator.
    EXPECT_EQ(print(quote("f::<::a>(&'a x)?.y -> [..] => {}").tokens()),
              "f :: < :: a > ( & 'a x ) ? . y -> [ .. ] => { }");

    const Source source("here name");
    const Token* tokens = source.tokens().begin();
    const TokenStream out = quote_spanned(tokens[0].span, "f($name, $n)",
                                          {{"name", Ident(tokens[1])}, {"n", quote("x")}});
    // The template's own tokens take the span of `here`, the name keeps its own, and the `x` from
    // a plain quote() has none.
    EXPECT_EQ(source.print_spans(out.tokens()), "⟦f ( @here⟧ ⟦name @name⟧ ⟦, @here⟧ x ⟦) @here⟧");
}

TEST_F(Tokens, NoExceptionCrossesTheBoundary) {
    // These lambdas capture nothing, so they convert to the plain function pointers that
    // run_macro() takes. The last one makes the library itself throw, through at() on an empty
    // vector.
    const std::pair<TokenStream (*)(TokenRange), const char*> cases[] = {
        {[](TokenRange) { return quote("(]"); }, "internal error: unbalanced template"},
        {[](TokenRange) { return quote("$x"); }, "internal error: a template's hole has no value"},
        {[](TokenRange) -> TokenStream { throw std::bad_alloc(); }, "out of memory"},
        {[](TokenRange) { return std::vector<TokenStream>().at(0); },
         "internal error: the C++ library threw an exception"},
    };
    for (const auto& [expand, message] : cases) {
        const Expansion expansion = run_macro(expand, {});
        EXPECT_STREQ(expansion.failure, message);
        // A failed expansion is released like any other, but only after its message has been read.
        glimmerax_release(expansion.storage);
    }
}

TEST_F(Tokens, CallsFromSeveralThreadsShareNothing) {
    // A jthread joins when it is destroyed, so the test can't end before all eight threads have.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        // Each thread owns its field name, f0 to f7, so tokens that strayed from another thread's
        // call would show up as the wrong name.
        threads.emplace_back([field = "f" + std::to_string(i)] {
            const Source source("#[error(\"{" + field + "}\")] struct S { " + field + ": u8 }");
            for (int round = 0; round < 200; ++round) {
                const Expansion out = run_macro(derive_error, source.tokens());
                // print() builds a separate string, which can still be searched after the tokens'
                // storage is released.
                const std::string text = print({out.tokens, out.tokens + out.count});
                glimmerax_release(out.storage);
                ASSERT_NE(text.find("\"{__display_" + field + "}\""), std::string::npos) << text;
            }
        });
    }
}

}  // namespace
}  // namespace glimmerax::testing
