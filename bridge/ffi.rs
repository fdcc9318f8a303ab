//! The C interface. The types mirror platform/tokens/token.h and boundary.h, which explain them.

use crate::flatten::Input;
use std::ffi::{CStr, c_char, c_void};
use std::{ptr, slice, str};

/// The index that stands for the call site, and for no origin.
pub const CALL_SITE: u32 = 0;

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Span {
    pub location: u32,
    pub resolution: u32,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Kind {
    Ident,
    Punct,
    Literal,
    #[expect(dead_code, reason = "only the core makes these")]
    StringValue,
    Open,
    Close,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Delimiter {
    None,
    Parenthesis,
    Brace,
    Bracket,
}

#[repr(C)]
pub struct Token {
    pub kind: Kind,
    pub delimiter: Delimiter,
    pub joint: bool,
    pub punct: u8,
    pub distance: u32,
    pub origin: u32,
    pub length: u32,
    pub chars: *const u8,
    pub span: Span,
}

const _: () = assert!(size_of::<Token>() == 24 + size_of::<*const u8>());

impl Token {
    pub fn new(kind: Kind, span: u32) -> Token {
        Token {
            kind,
            delimiter: Delimiter::None,
            joint: false,
            punct: 0,
            distance: 0,
            origin: CALL_SITE,
            length: 0,
            chars: ptr::dangling(),
            span: Span { location: span, resolution: span },
        }
    }
}

/// The core's answer, for as long as it and the input are alive.
#[derive(Clone, Copy)]
pub struct Output<'a>(&'a [Token]);

impl<'a> Output<'a> {
    pub fn tokens(self) -> &'a [Token] {
        self.0
    }

    pub fn text(self, index: usize) -> &'a str {
        let token = &self.0[index];
        if token.length == 0 {
            return "";
        }
        // SAFETY: the text of an output token is static, or belongs to the input or to the
        // expansion's storage. `expand` keeps both alive and unchanged for 'a.
        let bytes = unsafe { slice::from_raw_parts(token.chars, token.length as usize) };
        str::from_utf8(bytes).expect("the core writes UTF-8")
    }
}

#[repr(C)]
struct Expansion {
    tokens: *const Token,
    count: usize,
    failure: *const c_char,
    storage: *mut c_void,
}

impl Drop for Expansion {
    fn drop(&mut self) {
        // SAFETY: `storage` is null or came from `glimmerax_derive_error`, and is freed only here.
        unsafe { glimmerax_release(self.storage) }
    }
}

unsafe extern "C" {
    fn glimmerax_derive_error(input: *const Token, count: usize) -> Expansion;
    fn glimmerax_release(storage: *mut c_void);
}

/// Runs the core and lends its output to `consume`. Panics if the core failed.
pub fn expand<T>(input: &Input, consume: impl FnOnce(Output) -> T) -> T {
    let tokens = input.tokens();
    // SAFETY: an `Input` holds balanced tokens and owns their text. The function only reads them,
    // shares nothing between threads, and lets no exception out.
    let expansion = unsafe { glimmerax_derive_error(tokens.as_ptr(), tokens.len()) };
    if !expansion.failure.is_null() {
        // SAFETY: a failure is a static C string.
        let message = unsafe { CStr::from_ptr(expansion.failure) };
        panic!("{}", message.to_string_lossy());
    }
    if expansion.count == 0 {
        return consume(Output(&[]));
    }
    // SAFETY: these are `count` tokens of the same layout as `Token`, with values that the two
    // sides' enums share. They live until `expansion` is dropped, after `consume` returns.
    consume(Output(unsafe { slice::from_raw_parts(expansion.tokens, expansion.count) }))
}
