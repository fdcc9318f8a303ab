use crate::{Branch, Leaf, chain};
use glimmerax::Error;
use std::fmt::{self, Display};

struct Opaque;

#[derive(Debug)]
struct DebugOnly;

struct DisplayOnly;

impl Display for DisplayOnly {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        formatter.write_str("shown")
    }
}

#[test]
fn a_parameter_gets_only_the_bounds_that_its_uses_need() {
    #[derive(Debug, Error)]
    enum Mixed<A, B, C> {
        #[error("{0} {1:?}")]
        Used(A, Vec<B>),
        #[error("unused")]
        Unused(C),
    }
    type Weakest = Mixed<DisplayOnly, DebugOnly, Opaque>;
    assert_eq!(Weakest::Used(DisplayOnly, vec![DebugOnly]).to_string(), "shown [DebugOnly]");
    assert_eq!(Weakest::Unused(Opaque).to_string(), "unused");
    assert_eq!(chain(&Mixed::<u8, u8, _>::Unused(DebugOnly)), ["unused"]);
}

#[test]
fn only_the_error_trait_needs_a_source_to_be_an_error() {
    #[derive(Debug, Error)]
    #[error("outer")]
    struct Outer<E>(#[from] Option<E>);
    #[derive(Debug, Error)]
    #[error(transparent)]
    struct Wrapper<E>(E);

    assert_eq!(Outer::from(Opaque).to_string(), "outer");
    assert_eq!(chain(&Outer::from(Leaf)), ["outer", "leaf"]);
    assert_eq!(Wrapper(DisplayOnly).to_string(), "shown");
    assert_eq!(chain(&Wrapper(Branch(Leaf))), ["branch", "leaf"]);
}

#[test]
fn the_bound_is_on_the_type_of_the_field() {
    trait Codec {
        type Failure;
    }
    impl Codec for DebugOnly {
        type Failure = Leaf;
    }
    #[derive(Debug, Error)]
    #[error("{0} {1}")]
    struct Failed<C: Codec>(#[source] C::Failure, <C as Codec>::Failure);

    assert_eq!(chain(&Failed::<DebugOnly>(Leaf, Leaf)), ["leaf leaf", "leaf"]);
}

#[test]
fn defaults_are_dropped_and_bounds_are_kept() {
    #[derive(Debug, Error)]
    #[repr(u8)]
    #[rustfmt::skip]
    enum Header<'a, 'b: 'a, T: ?Sized, U: Into<Vec<u8>>=Vec<u8>, const N: usize = { 1 + 1 }>
    where
        for<'c> &'c T: Display,
    {
        #[error("{0} {1:?} {2:?} {N}")]
        Borrowed(&'a &'b T, U, [u8; N]) = size_of::<Result<u8, u8>>() as u8 | (1 << 4),
        #[error("converted")]
        Converted(#[from] Leaf) = if 1 < size_of::<u16>() { 1 } else { 2 },
    }
    assert_eq!(Header::<str>::Borrowed(&"a", vec![1], [2, 3]).to_string(), "a [1] [2, 3] 2");
    assert_eq!(chain(&Header::<str>::from(Leaf)), ["converted", "leaf"]);
}
