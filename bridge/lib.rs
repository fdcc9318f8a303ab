//! The compiler plug-in behind `glimmerax::Error`.
//!
//! This crate only carries tokens to the C++ core and back. It decides nothing about the item.

mod ffi;
mod flatten;
mod rebuild;

use proc_macro::TokenStream;

/// Implements the error trait, and `Display` and `From` where the attributes ask for them.
///
/// The documentation of the `glimmerax` crate explains each attribute.
#[proc_macro_derive(Error, attributes(backtrace, error, from, source))]
pub fn derive_error(item: TokenStream) -> TokenStream {
    let input = flatten::Input::new(item);
    ffi::expand(&input, |output| rebuild::rebuild(output, &input))
}
