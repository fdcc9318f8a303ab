//! Attributes in the wrong place, or that don't go together.

#![allow(dead_code)]

mod from_on_struct {
    #[derive(Debug, glimmerax::Error)]
    #[from] struct S(u8);
//  ^^^^^^^ error: not expected here; the #[from] attribute belongs on a specific field
}

mod source_on_variant {
    #[derive(Debug, glimmerax::Error)]
    enum E { #[source] A(u8) }
    //       ^^^^^^^^^ error: not expected here; the #[source] attribute belongs on a specific field
}

mod backtrace_on_enum {
    #[derive(Debug, glimmerax::Error)]
    #[backtrace] enum E {}
//  ^^^^^^^^^^^^ error: not expected here; the #[backtrace] attribute belongs on a specific field
}

mod message_on_field {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[error("a")] u8);
    //       ^^^^^^^^^^^^^ error: not expected here; the #[error(...)] attribute belongs on top of a struct or an enum variant
}

mod fmt_on_field {
    #[derive(Debug, glimmerax::Error)]
    enum E { A(#[error(fmt = f)] u8) }
    //         ^^^^^^^^^^^^^^^^^ error: not expected here; the #[error(...)] attribute belongs on top of a struct or an enum variant
}

mod transparent_on_field {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[error("a")] #[error(transparent)] u8);
    //                     ^^^^^^^^^^^^^^^^^^^^^ error: #[error(transparent)] needs to go outside the enum or struct, not on an individual field
}

mod fmt_on_struct {
    #[derive(Debug, glimmerax::Error)]
    #[error(fmt = f)] struct S;
//  ^^^^^^^^^^^^^^^^^ error: #[error(fmt = ...)] is only supported in enums; for a struct, handwrite your own Display impl
}

mod transparent_and_message {
    #[derive(Debug, glimmerax::Error)]
    #[error("a")] #[error(transparent)] struct S(u8);
//  ^^^^^^^^^^^^^ error: cannot have both #[error(transparent)] and a display attribute
}

mod transparent_and_fmt {
    #[derive(Debug, glimmerax::Error)]
    enum E { #[error(fmt = f)] #[error(transparent)] A(u8) }
    //       ^^^^^^^^^^^^^^^^^ error: cannot have both #[error(transparent)] and #[error(fmt = ...)]
}

mod fmt_and_message {
    #[derive(Debug, glimmerax::Error)]
    #[error("a")] #[error(fmt = f)] enum E {}
//  ^^^^^^^^^^^^^ error: cannot have both #[error(fmt = ...)] and a format arguments attribute
}

mod transparent_unit_struct {
    #[derive(Debug, glimmerax::Error)]
    #[error(transparent)] struct S;
//  ^^^^^^^^^^^^^^^^^^^^^ error: #[error(transparent)] requires exactly one field
}

mod transparent_pair_variant {
    #[derive(Debug, glimmerax::Error)]
    #[error(transparent)] enum E { #[doc = ""] A(u8, u8), }
    //                             ^^^^^^^^^^^^^^^^^^^^^ error: #[error(transparent)] requires exactly one field
}

mod transparent_struct_with_source {
    #[derive(Debug, glimmerax::Error)]
    #[error(transparent)] struct S(#[source] u8);
    //                             ^^^^^^^^^ error: transparent error struct can't contain #[source]
}

mod transparent_variant_with_source {
    #[derive(Debug, glimmerax::Error)]
    enum E { #[error(transparent)] A(#[source] u8) }
    //                               ^^^^^^^^^ error: transparent variant can't contain #[source]
}

mod missing_message {
    #[derive(Debug, glimmerax::Error)]
    enum E { #[error("a")] A, B = 1 + 1, C }
    //                        ^^^^^^^^^ error: missing #[error("...")] display attribute
}

mod two_from_fields {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[from] u8, #[from] u8);
    //                   ^^^^^^^ error: duplicate #[from] attribute
}

mod two_source_fields {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[source] u8, #[source] u8);
    //                     ^^^^^^^^^ error: duplicate #[source] attribute
}

mod two_backtrace_fields {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[backtrace] u8, #[backtrace] u8);
    //                        ^^^^^^^^^^^^ error: duplicate #[backtrace] attribute
}

mod from_is_not_the_source {
    #[derive(Debug, glimmerax::Error)]
    struct S { #[source] a: u8, #[from] b: u8 }
    //                          ^^^^^^^ error: #[from] is only supported on the source field, not any other field
}

mod from_with_another_field {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[from] u8, u8);
    //       ^^^^^^^ error: deriving From requires no fields other than source and backtrace
}

mod from_with_a_third_field {
    #[derive(Debug, glimmerax::Error)]
    struct S(#[from] u8, #[backtrace] u8, u8);
    //       ^^^^^^^ error: deriving From requires no fields other than source and backtrace
}

mod borrowed_source {
    #[derive(Debug, glimmerax::Error)]
    struct S<'a>(#[source] Option<&'a u8>);
    //                     ^^^^^^^^^^^^^^ error: non-static lifetimes are not allowed in the source of an error, because std::error::Error requires the source is dyn Error + 'static
}

mod borrowing_source {
    #[derive(Debug, glimmerax::Error)]
    enum E<'a> { A(#[from] std::borrow::Cow<'a, str>) }
    //                     ^^^^^^^^^^^^^^^^^^^^^^^^^ error: non-static lifetimes are not allowed in the source of an error, because std::error::Error requires the source is dyn Error + 'static
}
