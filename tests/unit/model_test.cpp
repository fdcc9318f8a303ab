/*
 * Reads small Rust items into the derive's model and compares what the model says with tables of
 * expected answers. Text becomes tokens in a Source, parse_item() turns those into an item, and
 * the item becomes either a Struct, to ask about its fields, or an Input, to validate. In the
 * tables, « » enclose a group of tokens, which can be read differently from the same tokens
 * written bare. ⟦ ⟧ mark the place that an error must point at or, in printed output, tokens that
 * carry a span.
 */
#include "src/ast.h"
#include "src/expand_shared.h"
#include "tests/unit/fixture.h"

namespace glimmerax::testing {
namespace {

using Model = Test;

// A struct's model, with all that it borrows from.
struct Modelled {
    explicit Modelled(const std::string& text) : source(text) {}

    // The order of these members matters: each is initialised from the one above it, and C++
    // initialises them as declared, whatever the constructor lists.
    Source source;
    qel::Item item = qel::parse_item(source.tokens()).take();
    Struct model = Struct::from_qel(item).take();
};

// A failure to build the Input and a failure to validate it leave through the same Result, so the
// tables needn't say which step refused an item.
Result<> check(const qel::Item& item) {
    return TRY(Input::from_qel(item)).validate();
}

TEST_F(Model, NamesAreBoundBareUnlessTheyAreKeywords) {
    // A result written ⟦text @origin⟧ carries the span of the origin, and one without marks has no
    // span in the source. So `r#source` loses its prefix but keeps its place, while `async` gains
    // a prefix and has no place.
    const Case cases[] = {
        {"r#type", "r#type"},  {"async", "r#async"},     {"r#source", "⟦source @r#source⟧"},
        {"gen", "⟦gen @gen⟧"}, {"self", "⟦self @self⟧"},  // It can't be raw.
    };
    for (const auto& [name, local] : cases) {
        const Source source(name);
        const IdentUnraw ident(Ident(*source.tokens().begin()));
        EXPECT_EQ(source.print_spans(to_stream(ident.to_local()).tokens()), local);
    }
}

TEST_F(Model, WhatTheTypeOfAFieldSays) {
    // A parameter counts where a path starts with it, or as a plain argument of a path, at some
    // depth: `a::Map<u8, Box<T>>::X` is generic. It doesn't count inside a reference, tuple,
    // array, group, trait object or binding, nor when it has arguments of its own. Backtrace and
    // Option go by the last segment, and Option needs exactly one argument, a type.
    const Case cases[] = {
        {"T", "generic"},
        {"T::Err", "generic"},
        {"a::Map<u8, Box<T>>::X", "generic"},
        {"<Vec<T> as A>::B", "generic"},
        {"<u8 as A<T>>::B", "generic"},
        {"<u8 as T>::B", ""},
        {"a::T", ""},
        {"T<u8>", ""},
        {"T + Send", ""},
        {"A<&T, (T,), [T; N], «T», N, dyn B<T>, Fn(T) -> T, Item = T>", ""},
        {"a::Backtrace<>", "backtrace"},
        {"<T as A>::Backtrace", "generic backtrace"},
        {"Backtrace<u8>", ""},
        {"Backtrace()", ""},
        {"«Backtrace»", ""},
        {"my::Option<Option<Backtrace>>", "option of Option<Backtrace>"},
        {"Option<«T»>", "option of «T»"},
        {"r#Option<u8>", ""},
        {"Option<'a>", ""},
        {"Option<A, B>", ""},
        {"Option<N = u8>", ""},
        {"«Option<u8>»", ""},
    };
    for (const auto& [type, expected] : cases) {
        // The struct declares 'a, T and N so that the cases can use a lifetime, a type parameter
        // and a const parameter, of which only T may make a field generic.
        const Modelled item("struct S<'a, T, const N: usize>(" + type + ");");
        const Field& field = item.model.fields.at(0);
        // The facts are added in a fixed order, which the table has to follow. Each may leave a
        // trailing blank, so both sides go through words().
        std::string facts = field.mentions_type_param ? "generic " : "";
        if (field.is_backtrace()) facts += "backtrace ";
        if (type_is_option(*field.ty)) facts += "option of " + words(unoptional_type(*field.ty));
        EXPECT_EQ(words(facts), words(expected)) << type;
    }
}

TEST_F(Model, WhichFieldPlaysWhichRole) {
    // From, source, backtrace, and the backtrace that a conversion captures.
    const Case cases[] = {
        {"source: A, b: Backtrace", "- source b b"},
        {"r#source: A, b: Option<Backtrace>", "- - - -"},
        {"source: A, #[source] cause: B", "- cause - -"},
        {"a: Backtrace, #[backtrace] b: B, #[from] c: C", "c c b b"},
        {"#[from] #[backtrace] a: A", "a a a -"},
        {"#[from(x)] #[from = 1] #[r#from] #[a::from] #[::from] a: A", "- - - -"},
        {"#[«from»] #[from(x)] a: A", "a a - -"},
    };
    const auto name = [](const Field* field) { return field ? field->member.text() : "-"; };
    for (const auto& [fields, expected] : cases) {
        const Modelled item("struct S {" + fields + "}");
        const Struct& model = item.model;
        EXPECT_EQ(name(model.from_field()) + " " + name(model.source_field()) + " " +
                      name(model.backtrace_field()) + " " + name(model.distinct_backtrace_field()),
                  expected)
            << fields;
    }
}

TEST_F(Model, AcceptsWhatOnlyLooksWrong) {
    // The first item's attributes aren't taken for the derive's own: one has the wrong brackets,
    // one a raw name, one a longer path. In the second, {0} means the argument x, though the
    // struct has no field 0. In the last, the variant's own fmt overrides the enum's transparent,
    // which would have needed one field.
    for (const char* text : {
             R"(#[error["a" b]] #[r#error(1)] #[a::error] struct S;)",
             R"(#[error("{0}", x)] struct S { a: A })",
             "struct S(#[from] #[source] A, Backtrace);",
             "struct S(#[from] Backtrace, B);",
             "#[error(transparent)] struct S(#[from] #[backtrace] A);",
             "struct S { source: &'a A }",
             "enum E { A(#[source] &'static A<'a>), B(#[from] a::B<'a>::C), C(#[from] «&'a A») }",
             "enum E { A(#[source] A<'static, dyn B + 'a, (&'a u8,)>) }",
             "enum E { #[error(transparent)] A(A), B }",
             "#[error(transparent)] enum E { A(A), #[error(fmt = <A>::f::<B>)] B }",
         }) {
        const Source source(text);
        const Result<> result = check(qel::parse_item(source.tokens()).take());
        // The message is streamed only when the expectation fails, so error() isn't asked of a
        // result that is ok.
        EXPECT_TRUE(result.ok()) << text << ": " << result.error().message;
    }
}

// Each message alone is tested on the real compiler, in tests/compiler/cases.
TEST_F(Model, ReportsTheFirstOfSeveralMisuses) {
    const std::string on_a_field = "] attribute belongs on a specific field";
    // Each item breaks several rules, and the marks show which breach wins. Attributes on the
    // struct itself rank by kind, not by position: #[from] is reported before #[source], and
    // #[source] before #[backtrace]. A second #[from] likewise wins over a second #[source] on the
    // same field.
    const Case cases[] = {
        {"⟦#[error] union U { #[source(x)] a: A }⟧", "union as errors are not supported"},
        {R"(#[error("a")] #[error("b", .⟦0u8⟧)] struct S;)", "expected unsuffixed integer"},
        {"#[error(transparent)] ⟦#[error(transparent, x)]⟧ struct S;",
         "duplicate #[error(transparent)] attribute"},
        {"struct S(#[source] #[source⟦(⟧x)] A);", "unexpected token in attribute"},
        {R"(#[error("{0}", x)] struct S(#[from] ⟦#[from]⟧ A);)", "duplicate #[from] attribute"},
        {R"(#[from] enum E { #[error("{99999999999", ⟦x⟧)] A(A), #[error] B })",
         "ambiguous reference to positional arguments by number in a tuple variant; change this to "
         "a named argument"},
        {"#[backtrace] #[source] ⟦#[from]⟧ struct S;",
         "not expected here; the #[from" + on_a_field},
        {R"(#[error("")] #[error(transparent)] #[backtrace] ⟦#[source]⟧ struct S;)",
         "not expected here; the #[source" + on_a_field},
        {R"(#[error(fmt = f)] ⟦#[error("")]⟧ #[error(transparent)] struct S;)",
         "cannot have both #[error(transparent)] and a display attribute"},
        {"⟦#[error(transparent)]⟧ struct S(#[source] A, B);",
         "#[error(transparent)] requires exactly one field"},
        {"⟦#[error(fmt = f)]⟧ struct S(#[from] A, #[from] B);",
         "#[error(fmt = ...)] is only supported in enums; for a struct, handwrite your own Display "
         "impl"},
        {R"(struct S(#[error("")] #[source] #[from] A, #[source] ⟦#[from]⟧ B);)",
         "duplicate #[from] attribute"},
        {"struct S(#[source] &'a A, ⟦#[from]⟧ B, C);",
         "#[from] is only supported on the source field, not any other field"},
        {"struct S(⟦#[from]⟧ #[backtrace] &'a A, Backtrace);",
         "deriving From requires no fields other than source and backtrace"},
        {R"(enum E { A(#[source] A, ⟦#[source]⟧ B), #[error("")] B })",
         "duplicate #[source] attribute"},
        {R"(enum E { «» ⟦A = 1⟧, #[error("")] #[from] B })",
         R"(missing #[error("...")] display attribute)"},
    };
    for (const Case& failure : cases) {
        const Source source(failure.input);
        // The place is checked as well as the message, since `duplicate #[from] attribute` alone
        // wouldn't tell which of the attributes was blamed.
        expect_error(check(qel::parse_item(source.tokens()).take()), source, failure);
    }
}

}  // namespace
}  // namespace glimmerax::testing
