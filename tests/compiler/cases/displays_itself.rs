//! `{self}` would recurse for ever, and warns at the literal.

#[derive(Debug, glimmerax::Error)]
#[error("{self}")]
//      ^^^^^^^^ warning[unconditional_recursion]
pub struct Struct;

#[derive(Debug, glimmerax::Error)]
pub enum Enum {
    #[error("{0} {self:>4}")]
    //      ^^^^^^^^^^^^^^^ warning[unconditional_recursion]
    Recursive(u8),
    #[error("{self:?}")]
    Fine,
}
