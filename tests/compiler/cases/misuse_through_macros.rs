//! A misuse is reported at its own tokens, wherever they were written.

#![allow(dead_code)]

use glimmerax::Error;

macro_rules! item {
    ($item:item) => { #[derive(Error)] $item };
}
item!(pub union A { a: u8 });
//    ^^^^^^^^^^^^^^^^^^^^^ error: union as errors are not supported
item!(enum B { #[error("a")] A, B(u8) });
//                              ^^^^^ error: missing #[error("...")] display attribute

macro_rules! attribute {
    ($name:ident, $meta:meta) => { #[derive(Debug, Error)] #[$meta] struct $name(u8); };
}
attribute!(C, error(x));
//                  ^ error: expected one of: string literal, `transparent`, `fmt`
attribute!(D, error);
//            ^^^^^ error: expected attribute arguments in parentheses: #[error(...)]
attribute!(E, error("{}", .0u8));
//                         ^^^ error: expected unsuffixed integer

macro_rules! fragments {
    ($vis:vis, $meta:meta, $literal:literal, $expr:expr, $path:path, $ty:ty, $lifetime:lifetime) => {
        #[derive(Error)] $vis union F { a: $ty }
        //                    ^^^^^^^^^^^^^^^^^^ error: union as errors are not supported
        #[derive(Debug, Error)] #[$meta] struct G;
        //                      ^^^^^^^^ error: not expected here; the #[source] attribute belongs on a specific field
        #[derive(Debug, Error)] #[error($literal, $expr)] struct H(u8);
        //                                        ^^^^^ error: ambiguous reference to positional arguments by number in a tuple struct; change this to a named argument
        #[derive(Debug, Error)] #[error(fmt = $path x)] enum I {}
        //                                          ^ error: unexpected token
        #[derive(Debug, Error)] struct J<$lifetime>(#[source] &$lifetime $ty);
        //                                                    ^^^^^^^^^^^^^^ error: non-static lifetimes are not allowed in the source of an error, because std::error::Error requires the source is dyn Error + 'static
    };
}
fragments!(, source, "{0}", 1 + 2, a::b, u8, 'a);
