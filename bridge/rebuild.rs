//! From the flat array to the compiler's token trees. Nesting costs heap here, never stack.

use crate::ffi::{self, CALL_SITE, Kind, Output, Token};
use crate::flatten::{Input, Source};
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::mem;

pub fn rebuild(output: Output, input: &Input) -> TokenStream {
    let tokens = output.tokens();
    let mut outer = Vec::new();
    let mut trees = Vec::new();
    let mut index = 0;
    while index < tokens.len() {
        let token = &tokens[index];
        let span = resolve(token.span, input);
        if token.origin != CALL_SITE {
            trees.push(original(token, span, input));
            index += token.distance as usize + 1;
            continue;
        }
        match token.kind {
            Kind::Ident => trees.push(ident(output.text(index), span)),
            Kind::Punct => trees.push(punct(token, span)),
            Kind::Literal => trees.push(literal(integer(output.text(index)), span)),
            Kind::StringValue => trees.push(literal(Literal::string(output.text(index)), span)),
            Kind::Open => outer.push(mem::take(&mut trees)),
            Kind::Close => {
                let contents = mem::replace(&mut trees, outer.pop().expect("balanced tokens"));
                trees.push(group(token.delimiter, contents, span));
            }
        }
        index += 1;
    }
    TokenStream::from_iter(trees)
}

fn resolve(span: ffi::Span, input: &Input) -> Span {
    let look_up = |index| match input.source(index) {
        Source::Tree(tree) => tree.span(),
        Source::Span(span) => *span,
    };
    if span.location == span.resolution {
        look_up(span.location)
    } else {
        look_up(span.location).resolved_at(look_up(span.resolution))
    }
}

/// The very token that came in, which keeps what could not be made anew: `$crate`, the spelling of
/// a literal, the separate spans of a group's delimiters.
fn original(token: &Token, span: Span, input: &Input) -> TokenTree {
    let Source::Tree(tree) = input.source(token.origin) else {
        panic!("an origin that is no token");
    };
    let mut tree = tree.clone();
    if !matches!(token.kind, Kind::Open) {
        tree.set_span(span);
    }
    tree
}

fn ident(text: &str, span: Span) -> TokenTree {
    TokenTree::Ident(match text.as_bytes() {
        [b'r', b'#', ..] => Ident::new_raw(&text[2..], span),
        _ => Ident::new(text, span),
    })
}

fn punct(token: &Token, span: Span) -> TokenTree {
    let spacing = if token.joint { Spacing::Joint } else { Spacing::Alone };
    let mut punct = Punct::new(token.punct as char, spacing);
    punct.set_span(span);
    TokenTree::Punct(punct)
}

fn integer(digits: &str) -> Literal {
    Literal::u32_unsuffixed(digits.parse().expect("a new literal is a field's position"))
}

fn literal(mut literal: Literal, span: Span) -> TokenTree {
    literal.set_span(span);
    TokenTree::Literal(literal)
}

fn group(delimiter: ffi::Delimiter, contents: Vec<TokenTree>, span: Span) -> TokenTree {
    let delimiter = match delimiter {
        ffi::Delimiter::None => Delimiter::None,
        ffi::Delimiter::Parenthesis => Delimiter::Parenthesis,
        ffi::Delimiter::Brace => Delimiter::Brace,
        ffi::Delimiter::Bracket => Delimiter::Bracket,
    };
    let mut group = Group::new(delimiter, TokenStream::from_iter(contents));
    group.set_span(span);
    TokenTree::Group(group)
}
