//! What is wrong within one list of attributes.

#![allow(dead_code)]

mod bare {
    #[derive(Debug, glimmerax::Error)]
    #[error] struct S;
    //^^^^^ error: expected attribute arguments in parentheses: #[error(...)]
}

mod name_value {
    #[derive(Debug, glimmerax::Error)]
    #[error = "a"] struct S;
    //      ^ error: expected parentheses: #[error(...)]
}

mod empty {
    #[derive(Debug, glimmerax::Error)]
    #[error()] struct S;
    //      ^ error: unexpected end of input, expected one of: string literal, `transparent`, `fmt`
}

mod unknown_form {
    #[derive(Debug, glimmerax::Error)]
    #[error(r#fmt = f)] struct S;
    //      ^^^^^ error: expected one of: string literal, `transparent`, `fmt`
}

mod byte_string {
    #[derive(Debug, glimmerax::Error)]
    #[error(b"a")] struct S;
    //      ^^^^ error: expected one of: string literal, `transparent`, `fmt`
}

mod bad_escape {
    #[derive(Debug, glimmerax::Error)]
    #[error("\q")] struct S;
    //      ^^^^ error: malformed string literal
    //        ^ error: unknown character escape: `q`
}

mod group {
    #[derive(Debug, glimmerax::Error)]
    #[error(("a"))] struct S;
    //      ^ error: expected one of: string literal, `transparent`, `fmt`
}

mod leftover {
    #[derive(Debug, glimmerax::Error)]
    #[error(transparent, x)] struct S(u8);
    //                 ^ error: unexpected token
}

mod leftover_group {
    #[derive(Debug, glimmerax::Error)]
    #[error(fmt = f(x))] enum E {}
    //             ^^^ error: unexpected token
}

mod fmt_without_equals {
    #[derive(Debug, glimmerax::Error)]
    #[error(fmt)] enum E {}
    //         ^ error: expected `=`
}

mod fmt_without_path {
    #[derive(Debug, glimmerax::Error)]
    #[error(fmt = )] enum E {}
    //            ^ error: unexpected end of input, expected identifier
}

mod fmt_with_keyword {
    #[derive(Debug, glimmerax::Error)]
    #[error(fmt = fn)] enum E {}
    //            ^^ error: expected identifier, found keyword `fn`
}

mod source_list {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[source(x)] u8);
    //               ^ error: unexpected token in attribute
}

mod backtrace_value {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[backtrace = "x"] u8);
    //                   ^ error: unexpected token in attribute
}

mod two_messages {
    #[derive(Debug, glimmerax::Error)]
    #[error("a")] #[error("b")] struct S;
    //            ^^^^^^^^^^^^^ error: only one #[error(...)] attribute is allowed
}

mod two_transparent {
    #[derive(Debug, glimmerax::Error)]
    #[error(transparent)] #[error(transparent)] struct S(u8);
    //                    ^^^^^^^^^^^^^^^^^^^^^ error: duplicate #[error(transparent)] attribute
}

mod two_fmt {
    #[derive(Debug, glimmerax::Error)]
    #[error(fmt = f)] #[error(fmt = g)] enum E {}
    //                ^^^^^^^^^^^^^^^^^ error: duplicate #[error(fmt = ...)] attribute
}

mod two_source {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[source] #[source] u8);
    //                 ^^^^^^^^^ error: duplicate #[source] attribute
}

mod two_from {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[from] #[from] u8);
    //               ^^^^^^^ error: duplicate #[from] attribute
}

mod two_backtrace {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[backtrace] #[backtrace] u8);
    //                    ^^^^^^^^^^^^ error: duplicate #[backtrace] attribute
}

mod suffixed_index {
    #[derive(Debug, glimmerax::Error)]
    #[error("{}", f(.0u8))] struct S(u8);
    //               ^^^ error: expected unsuffixed integer
}

mod huge_index {
    #[derive(Debug, glimmerax::Error)]
    #[error("{}", .4294967296)] struct S(u8);
    //             ^^^^^^^^^^ error: number too large to fit in target type
}

mod ambiguous_in_struct {
    #[derive(Debug, glimmerax::Error)]
    #[error("{0} {}", .0 + f(1), 2)] struct S(u8);
    //                 ^^^^^^^^ error: ambiguous reference to positional arguments by number in a tuple struct; change this to a named argument
}

mod ambiguous_in_variant {
    #[derive(Debug, glimmerax::Error)]
    #[error("{0}", 1)] enum E { A, B(u8) }
    //             ^ error: ambiguous reference to positional arguments by number in a tuple variant; change this to a named argument
}
