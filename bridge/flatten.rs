//! From the compiler's token trees to the flat array. Nesting costs heap here, never stack.

use crate::ffi::{self, Kind, Token};
use proc_macro::{Delimiter, Group, Spacing, Span, TokenStream, TokenTree, token_stream};

/// What an index in a span or an origin stands for.
pub enum Source {
    Tree(TokenTree),
    Span(Span),
}

/// The item's tokens, with everything that they point to.
pub struct Input {
    tokens: Vec<Token>,
    texts: Vec<String>,
    sources: Vec<Source>,
}

/// A group whose contents are being flattened.
struct OpenGroup {
    position: usize,
    closing: Token,
    after: token_stream::IntoIter,
}

impl Input {
    pub fn new(item: TokenStream) -> Input {
        let mut input = Input {
            tokens: Vec::new(),
            texts: Vec::new(),
            sources: vec![Source::Span(Span::call_site())],
        };
        let mut open = Vec::new();
        let mut trees = item.into_iter();
        loop {
            match trees.next() {
                Some(TokenTree::Group(group)) => {
                    let contents = group.stream().into_iter();
                    open.push(input.open(group, trees));
                    trees = contents;
                }
                Some(leaf) => input.push_leaf(leaf),
                None => match open.pop() {
                    Some(group) => trees = input.close(group),
                    None => return input,
                },
            }
        }
    }

    pub fn tokens(&self) -> &[Token] {
        &self.tokens
    }

    pub fn source(&self, index: u32) -> &Source {
        &self.sources[index as usize]
    }

    fn remember(&mut self, source: Source) -> u32 {
        let index = narrow(self.sources.len());
        self.sources.push(source);
        index
    }

    fn push_leaf(&mut self, leaf: TokenTree) {
        let index = narrow(self.sources.len());
        let token = match &leaf {
            TokenTree::Ident(ident) => self.with_text(Kind::Ident, ident.to_string(), index),
            TokenTree::Literal(literal) => {
                self.with_text(Kind::Literal, literal.to_string(), index)
            }
            // Without an origin: the core may change its spacing.
            TokenTree::Punct(punct) => Token {
                punct: punct.as_char() as u8,
                joint: matches!(punct.spacing(), Spacing::Joint),
                ..Token::new(Kind::Punct, index)
            },
            TokenTree::Group(_) => unreachable!(),
        };
        self.tokens.push(token);
        self.sources.push(Source::Tree(leaf));
    }

    fn with_text(&mut self, kind: Kind, text: String, origin: u32) -> Token {
        let (chars, length) = (text.as_ptr(), narrow(text.len()));
        self.texts.push(text);
        Token { chars, length, origin, ..Token::new(kind, origin) }
    }

    fn open(&mut self, group: Group, after: token_stream::IntoIter) -> OpenGroup {
        let delimiter = match group.delimiter() {
            Delimiter::None => ffi::Delimiter::None,
            Delimiter::Parenthesis => ffi::Delimiter::Parenthesis,
            Delimiter::Brace => ffi::Delimiter::Brace,
            Delimiter::Bracket => ffi::Delimiter::Bracket,
        };
        let opening = Token::new(Kind::Open, self.remember(Source::Span(group.span_open())));
        let closing = Token::new(Kind::Close, self.remember(Source::Span(group.span_close())));
        let origin = self.remember(Source::Tree(TokenTree::Group(group)));
        let position = self.tokens.len();
        self.tokens.push(Token { delimiter, origin, ..opening });
        OpenGroup { position, closing: Token { delimiter, ..closing }, after }
    }

    fn close(&mut self, group: OpenGroup) -> token_stream::IntoIter {
        self.tokens[group.position].distance = narrow(self.tokens.len() - group.position);
        self.tokens.push(group.closing);
        group.after
    }
}

fn narrow(count: usize) -> u32 {
    assert!(count <= u32::MAX as usize, "the item is too large");
    count as u32
}
