use crate::{Branch, Leaf, chain};
use glimmerax::Error;

/// The derive has this macro's hygiene, and the item its caller's.
macro_rules! errors {
    ($($item:item)*) => { $(#[derive(Debug, Error)] $item)* };
}

#[test]
fn a_macro_adds_the_derive_to_its_callers_item() {
    errors! {
        #[error(transparent)]
        struct Transparent(Branch);

        #[error("{0} {a} {b}", a = .0, b = .1.1)]
        struct Tuple(#[source] Leaf, (u8, u8));

        #[error("{type} {} {name} {}", .r#type, .name)]
        struct Named { r#type: u8, name: u8, source: Option<Leaf> }

        enum Enum {
            #[error(transparent)]
            Transparent(#[from] Branch),
            #[error("{type:?} {}", .r#type)]
            Named { #[from] r#type: Leaf },
        }
    }
    assert_eq!(chain(&Transparent(Branch(Leaf))), ["branch", "leaf"]);
    assert_eq!(chain(&Tuple(Leaf, (1, 2))), ["leaf leaf 2", "leaf"]);
    assert_eq!(chain(&Named { r#type: 1, name: 2, source: Some(Leaf) }), ["1 1 2 2", "leaf"]);
    assert_eq!(chain(&Enum::from(Branch(Leaf))), ["branch", "leaf"]);
    assert_eq!(chain(&Enum::from(Leaf)), ["Leaf leaf", "leaf"]);
}

#[test]
fn every_piece_may_be_a_fragment() {
    macro_rules! assemble {
        (
            $(#[$meta:meta])* $vis:vis $name:ident, $lifetime:lifetime, $bound:path, $ty:ty,
            $message:literal, $field:ident, $argument:expr, $function:path, $number:literal,
            $block:block
        ) => {
            #[derive(Debug, Error)]
            $(#[$meta])*
            $vis struct $name<$lifetime, T: $bound + ?Sized>($vis &$lifetime T, #[source] $vis $ty);

            #[derive(Debug, Error)]
            #[repr(i8)]
            enum Enum<const N: i8 = $number> {
                #[error($message, $argument, .$field)]
                Literal { $field: $ty } = $number,
                #[error(fmt = $function)]
                Function(#[from] $crate::Leaf) = $argument,
                #[error("{N}")]
                Block = $block,
            }
        };
    }
    assemble! {
        /// A comment.
        #[error("{0} {n}", n = .1)]
        Struct, 'a, std::fmt::Display, Box<Leaf>, "{field} {} {}", field, 1 + 2, std::fmt::Debug::fmt,
        -1, { 7 }
    }
    assert_eq!(chain(&Struct("a", Box::new(Leaf))), ["a leaf", "leaf"]);
    assert_eq!(chain(&Enum::<-1>::Literal { field: Box::new(Leaf) }), ["leaf 3 leaf"]);
    assert_eq!(chain(&<Enum>::from(Leaf)), ["Leaf", "leaf"]);
    assert_eq!(chain(&<Enum>::Block), ["-1"]);
}
