//@ clippy every_edition
//! Generated code raises no lint, even among the strict ones.

#![deny(warnings, unused_qualifications, clippy::pedantic)]

use glimmerax::Error;
use std::fmt;

const LIMIT: u8 = 1;

#[derive(Debug, Error)]
#[error("{0} {LIMIT}")]
pub struct Tuple(pub u8, pub u8);

#[derive(Debug, Error)]
#[error("{LIMIT}")]
pub struct NamesNoField;

#[derive(Debug, Error)]
#[error("{_hidden}")]
pub struct Underscore {
    _hidden: u8,
}

#[allow(non_snake_case)]
#[derive(Debug, Error)]
#[error("{camelCase:?}")]
pub struct Allowed {
    pub camelCase: u8,
}

#[derive(Debug, Error)]
#[error("{old}")]
pub struct OldField {
    #[deprecated]
    pub old: u8,
    pub source: fmt::Error,
}

#[derive(Debug, Error)]
pub enum Borrowing<'a, T> {
    #[deprecated]
    #[error("{source}")]
    Old {
        #[from]
        source: fmt::Error,
    },
    #[deprecated]
    #[error(transparent)]
    OldWrapper(#[from] Tuple),
    #[error("{text} {1:?}", text = .0)]
    Text(&'a str, T),
}
