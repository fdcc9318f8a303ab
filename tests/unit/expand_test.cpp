/*
 * Runs the whole derive on small items and compares the tokens it gives. Most tests turn both the
 * output and the expected Rust text into `words`, so layout and spacing do not count, while the
 * tokens and their order do. The last test looks at spans instead, which `words` leaves out, and
 * searches the output for excerpts.
 */
#include "src/lib.h"
#include "tests/unit/fixture.h"

namespace glimmerax::testing {
namespace {

using Expand = Test;

// The temporary `Source` lives until the end of the full expression, so its tokens are there while
// the derive and `words` run.
std::string expand(const std::string& item) {
    return words(derive_error(Source(item).tokens()));
}

TEST_F(Expand, AMalformedItemGivesOnlyItsError) {
    // The `x` after the finished struct makes the input malformed, so no impls follow the error.
    EXPECT_EQ(expand("struct S; x"), words(R"(::core::compile_error! { "unexpected token" })"));
}

TEST_F(Expand, ARejectedItemGetsPlaceholders) {
    // The union can be parsed, so its name and generics are known and placeholder impls follow the
    // error. With these, uses of the type do not also fail for want of `Error` or `Display`. The
    // default `= u8` is dropped, as Rust allows none on the parameters of an impl, while the bound
    // `Copy` and the where clause stay.
    EXPECT_EQ(expand("union r#U<T: Copy = u8> where T: Default { a: T }"), words(R"(
        ::core::compile_error! { "union as errors are not supported" }
        #[allow(unused_qualifications)] #[automatically_derived]
        impl<T: Copy> ::glimmerax::__private21::Error for r#U<T>
        where T: Default, for<'workaround> r#U<T>: ::core::fmt::Debug, {}
        #[allow(unused_qualifications)] #[automatically_derived]
        impl<T: Copy> ::core::fmt::Display for r#U<T> where T: Default {
            fn fmt(&self, __formatter: &mut ::core::fmt::Formatter) -> ::core::fmt::Result {
                ::core::unreachable!()
            }
        }
    )"));
}

TEST_F(Expand, AStructWithEverything) {
    // `cause` is formatted by `Debug` and by `Display`, and `.cause` is an argument too, which
    // takes three different names for one field. `#[from]` also makes the field the source.
    // `r#type` needs its raw form as a field, but not in a placeholder.
    const std::string item = R"(
        #[error("{cause:?} {type:x} {cause}", n = .cause)]
        struct S<'a, T> where T: 'a, { #[from] cause: Option<T>, r#type: Backtrace }
    )";
    // `Option` shapes three methods: `source` leaves early with `?` on `None`, `provide` tests for
    // `Some`, and `from` takes the inner `T` and wraps it. The bound for the source is on `T`, the
    // one for formatting on the field's type `Option<T>`. `Backtrace` is formatted too but names
    // no type parameter, so it gets no bound.
    EXPECT_EQ(expand(item), words(R"(
        #[allow(unused_qualifications)] #[automatically_derived]
        impl<'a, T> ::glimmerax::__private21::Error for S<'a, T>
        where T: 'a, T: ::glimmerax::__private21::Error + 'static,
              Self: ::core::fmt::Debug + ::core::fmt::Display
        {
            fn source(&self)
                -> ::core::option::Option<&(dyn ::glimmerax::__private21::Error + 'static)>
            {
                use ::glimmerax::__private21::AsDynError as _;
                ::core::option::Option::Some(self.cause.as_ref()?.as_dyn_error())
            }
            fn provide<'_request>(&'_request self, request: &mut ::core::error::Request<'_request>) {
                use ::glimmerax::__private21::GlimmeraxProvide as _;
                if let ::core::option::Option::Some(source) = &self.cause {
                    source.glimmerax_provide(request);
                }
                request.provide_ref::<::glimmerax::__private21::Backtrace>(&self.r#type);
            }
        }
        #[allow(unused_qualifications)] #[automatically_derived]
        impl<'a, T> ::core::fmt::Display for S<'a, T>
        where T: 'a, Option<T>: ::core::fmt::Debug + ::core::fmt::Display
        {
            #[allow(clippy::used_underscore_binding)]
            fn fmt(&self, __formatter: &mut ::core::fmt::Formatter) -> ::core::fmt::Result {
                use ::glimmerax::__private21::AsDisplay as _;
                #[allow(unused_variables, deprecated)]
                let Self { cause, r#type } = self;
                match (cause, r#type, cause.as_display(),) {
                    (__field_cause, __field_type, __display_cause,) => ::core::write!(
                        __formatter, "{__field_cause:?} {__field_type:x} {__display_cause}", n = cause
                    )
                }
            }
        }
        #[allow(deprecated, unused_qualifications,
                clippy::elidable_lifetime_names, clippy::needless_lifetimes,)]
        #[automatically_derived]
        impl<'a, T> ::core::convert::From<T> for S<'a, T> where T: 'a, {
            #[allow(clippy::redundant_field_names)]
            fn from(source: T) -> Self {
                S {
                    cause: ::core::option::Option::Some(source),
                    r#type: ::core::convert::From::from(::glimmerax::__private21::Backtrace::capture()),
                }
            }
        }
    )"));
}

TEST_F(Expand, AnEnumWithEveryKindOfArm) {
    // `source` has no attribute in `B` and `F`, so there the name alone makes it the source. `C`
    // formats itself, and `D` and `F` have no `#[error]` of their own and fall back on the one of
    // the enum.
    const std::string item = R"(
        #[error("inherited")]
        enum E<T> {
            #[error(transparent)] A(T),
            #[error(fmt = f::<T>)] B { source: T, trace: Backtrace },
            #[error("{self}")] C,
            D(#[from] Io, #[backtrace] Option<Backtrace>),
            F { source: Backtrace },
        }
    )";
    // The transparent `A` forwards to the source of its field, where `B`, `D` and `F` give the
    // field itself. `T` gets `Error` from `A` and `Error + 'static` from `B`, joined without
    // merging the repeated trait. In `F` the backtrace is the source, so `provide` asks it once
    // and makes no separate `provide_ref` call. The `_fmt` that calls itself in `C` brings up the
    // compiler's lint on endless recursion.
    EXPECT_EQ(expand(item), words(R"(
        #[allow(unused_qualifications)] #[automatically_derived]
        impl<T> ::glimmerax::__private21::Error for E<T>
        where T: ::glimmerax::__private21::Error + ::glimmerax::__private21::Error + 'static,
              Self: ::core::fmt::Debug + ::core::fmt::Display
        {
            fn source(&self)
                -> ::core::option::Option<&(dyn ::glimmerax::__private21::Error + 'static)>
            {
                use ::glimmerax::__private21::AsDynError as _;
                #[allow(deprecated)]
                match self {
                    E::A { 0: transparent } =>
                        ::glimmerax::__private21::Error::source(transparent.as_dyn_error()),
                    E::B { source: source, .. } => ::core::option::Option::Some(source.as_dyn_error()),
                    E::C { .. } => ::core::option::Option::None,
                    E::D { 0: source, .. } => ::core::option::Option::Some(source.as_dyn_error()),
                    E::F { source: source, .. } => ::core::option::Option::Some(source.as_dyn_error()),
                }
            }
            fn provide<'_request>(&'_request self, request: &mut ::core::error::Request<'_request>) {
                #[allow(deprecated)]
                match self {
                    E::A { .. } => {}
                    E::B { trace: backtrace, source: source, .. } => {
                        use ::glimmerax::__private21::GlimmeraxProvide as _;
                        source.glimmerax_provide(request);
                        request.provide_ref::<::glimmerax::__private21::Backtrace>(backtrace);
                    }
                    E::C { .. } => {}
                    E::D { 1: backtrace, .. } => {
                        if let ::core::option::Option::Some(backtrace) = backtrace {
                            request.provide_ref::<::glimmerax::__private21::Backtrace>(backtrace);
                        }
                    }
                    E::F { source: source, .. } => {
                        use ::glimmerax::__private21::GlimmeraxProvide as _;
                        source.glimmerax_provide(request);
                    }
                }
            }
        }
        #[allow(unused_qualifications)] #[automatically_derived]
        impl<T> ::core::fmt::Display for E<T> where T: ::core::fmt::Display {
            fn fmt(&self, __formatter: &mut ::core::fmt::Formatter) -> ::core::fmt::Result {
                use ::glimmerax::__private21::AsDisplay as _;
                #[allow(unused_variables, deprecated, clippy::used_underscore_binding)]
                match self {
                    E::A(_0) => ::core::fmt::Display::fmt(_0, __formatter),
                    E::B { source, trace } => f::<T>(source, trace, __formatter),
                    E::C {} => {
                        #[warn(unconditional_recursion)] fn _fmt() { _fmt() }
                        ::core::write!(__formatter, "{self}")
                    },
                    E::D(_0, _1) => __formatter.write_str("inherited"),
                    E::F { source } => __formatter.write_str("inherited"),
                }
            }
        }
        #[allow(deprecated, unused_qualifications,)] #[automatically_derived]
        impl<T> ::core::convert::From<Io> for E<T> {
            #[allow(clippy::redundant_field_names)]
            fn from(source: Io) -> Self {
                E::D {
                    0: source,
                    1: ::core::option::Option::Some(::glimmerax::__private21::Backtrace::capture()),
                }
            }
        }
    )"));
}

TEST_F(Expand, BoundsAreMergedByTypeInTheOrderOfTheFields) {
    // Fields 0, 2 and 3 have one type, the spacing in `V<V<T> >` aside. Field 0 brings `Debug` and
    // `LowerHex`, field 2 `Debug` again and field 3 `Display`, so they join in that order though
    // `{3}` comes first in the text. `u8` has no type parameter and gets no bound.
    const std::string output = expand(R"(
        #[error("{3} {2:?} {1:x} {0:x} {0:?} {4}")]
        struct S<T, U>(V<V<T>>, U, V<V<T> > , V<V<T>>, u8);
    )");
    const std::string clause = words(R"(
        where V<V<T>>: ::core::fmt::Debug + ::core::fmt::LowerHex + ::core::fmt::Display,
              U: ::core::fmt::LowerHex
    )");
    // The brace after the clause shows that no other bound follows.
    EXPECT_NE(output.find(clause + " {"), std::string::npos) << output;
}

TEST_F(Expand, TokensCarryTheSpansThatErrorsAndHygieneNeed) {
    // Each excerpt may begin or end inside a run. An error covers the item from its first token to
    // its last: the macro path points to `union`, the braces to `}`. Generated code points to the
    // attribute or field it comes from, but `self` and the type's name resolve at the call site,
    // hence `~call`. For `{a}` the binding is located in the format string and resolves as the
    // field `a` does.
    const Case cases[] = {
        {"union U { a: A }",
         R"(⟦:: core :: compile_error ! @union⟧ ⟦{ "union as errors are not supported" } @}⟧ #)"},
        {"struct S;", "Error for ⟦S @S ~call⟧ { }"},
        {"#[error(transparent)] struct S(A);",
         "⟦:: glimmerax :: @transparent⟧ __private21 ⟦:: Error :: source ( @transparent⟧ "
         "⟦self @transparent ~call⟧ ⟦. @transparent⟧ 0 ⟦. as_dyn_error ( ) ) @transparent⟧"},
        {"enum E { #[error(transparent)] V(A) }",
         "( @transparent⟧ ⟦transparent @transparent ~call⟧ ⟦. as_dyn_error ( ) ) @transparent⟧ ,"},
        {"struct S { #[from] #[source] a: Option<A> }",
         "Some ( ⟦self @source ~call⟧ ⟦. @source⟧ ⟦a . as_ref ( ) ? @a⟧ ⟦. as_dyn_error ( ) "
         "@source⟧ )"},
        {"struct S { #[source] #[backtrace] a: A }",
         "; ⟦self @a ~call⟧ ⟦. a . glimmerax_provide ( @a⟧ request ⟦) ; @a⟧"},
        {"enum E { V { #[source] #[backtrace] a: Option<A> } }",
         "Some ( source ) = @a⟧ source ⟦{ source . glimmerax_provide ( @a⟧ request ⟦) ; } @a⟧"},
        {"struct S(#[from] A);",
         ") ] ⟦# [ automatically_derived ] impl :: core :: convert :: From < @from⟧ ⟦A @A⟧ "
         "⟦> for @from⟧ ⟦S @S ~call⟧ ⟦{ @from⟧ # [ allow ( clippy :: redundant_field_names ) ] "
         "fn from ( ⟦source @from⟧ : ⟦A @A⟧ ) -> Self { ⟦S @S ~call⟧ { 0 : ⟦source @from⟧ , } } ⟦} "
         "@from⟧"},
        {R"(#[error("{a}")] struct S { a: A })",
         R"(match ( ⟦a @"{a}" ~a⟧ ⟦. as_display ( ) @"{a}"⟧ , ) { ( ⟦__display_a @"{a}"⟧ , ) => )"
         R"(:: core :: write ! ( __formatter , ⟦"{__display_a}" @"{a}"⟧ ))"},
        {R"(#[error("{type:p}")] struct S { r#type: A })", R"(Var ( ⟦r#type @"{type:p}" ~call⟧ ))"},
    };
    for (const auto& [item, excerpt] : cases) {
        const Source source(item);
        // Spans are indices into this `Source`, so the one that gave the tokens must print them.
        const std::string output = source.print_spans(derive_error(source.tokens()).tokens());
        EXPECT_NE(output.find(excerpt), std::string::npos) << item << "\n" << output;
    }
}

}  // namespace
}  // namespace glimmerax::testing
