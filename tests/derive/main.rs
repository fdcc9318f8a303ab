//! Programs that use the derive and do the right thing. Clippy checks their generated code too.

#![deny(warnings)]

mod display;
mod generics;
mod macros;
mod source;

/// The messages of an error and of all its sources.
fn chain(error: &dyn std::error::Error) -> Vec<String> {
    std::iter::successors(Some(error), |error| error.source()).map(ToString::to_string).collect()
}

#[derive(Debug, glimmerax::Error)]
#[error("leaf")]
struct Leaf;

#[derive(Debug, glimmerax::Error)]
#[error("branch")]
struct Branch(#[from] Leaf);
