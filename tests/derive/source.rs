use crate::{Branch, Leaf, chain};
use glimmerax::Error;
use std::error::Error as StdError;

#[test]
fn a_struct_finds_its_source() {
    #[derive(Debug, Error)]
    #[error("named")]
    struct Named {
        source: Branch,
    }
    #[derive(Debug, Error)]
    #[error("marked {source}")]
    struct Marked {
        source: u8,
        #[source]
        r#ref: Option<Leaf>,
    }
    #[derive(Debug, Error)]
    #[error("raw")]
    struct Raw {
        r#source: Leaf,
    }
    assert_eq!(chain(&Named { source: Branch(Leaf) }), ["named", "branch", "leaf"]);
    assert_eq!(chain(&Marked { source: 1, r#ref: Some(Leaf) }), ["marked 1", "leaf"]);
    assert_eq!(chain(&Marked { source: 1, r#ref: None }), ["marked 1"]);
    assert_eq!(chain(&Raw { source: Leaf }), ["raw"]);
}

#[test]
fn a_source_may_be_a_trait_object() {
    #[derive(Debug, Error)]
    #[error("outer")]
    enum Outer {
        Plain(#[source] Box<dyn StdError>),
        Send(#[source] Box<dyn StdError + Send>),
        Sync(#[source] Box<dyn StdError + Sync>),
        Optional { source: Option<Box<dyn StdError + Send + Sync>> },
        Borrowed(u8, #[source] &'static dyn StdError),
        None,
    }
    for outer in [
        Outer::Plain(Box::new(Leaf)),
        Outer::Send(Box::new(Leaf)),
        Outer::Sync(Box::new(Leaf)),
        Outer::Optional { source: Some(Box::new(Leaf)) },
    ] {
        assert!(outer.source().unwrap().is::<Leaf>(), "{outer:?}");
    }
    assert_eq!(chain(&Outer::Borrowed(0, &Branch(Leaf))), ["outer", "branch", "leaf"]);
    assert!(Outer::Optional { source: None }.source().is_none());
    assert!(Outer::None.source().is_none());
}

#[test]
fn transparent_skips_a_level_and_keeps_the_format_spec() {
    #[derive(Debug, Error)]
    #[error(transparent)]
    struct Wrapper {
        inner: Box<dyn StdError>,
    }
    #[derive(Debug, Error)]
    #[error(transparent)]
    enum Either {
        Left(#[from] Branch),
        Right { r#type: Wrapper },
    }
    assert_eq!(chain(&Wrapper { inner: Box::new(Branch(Leaf)) }), ["branch", "leaf"]);
    assert_eq!(chain(&Either::from(Branch(Leaf))), ["branch", "leaf"]);
    assert_eq!(format!("{:>3}", Either::Right { r#type: Wrapper { inner: "x".into() } }), "  x");
}

#[test]
fn from_serves_the_question_mark() {
    #[derive(Debug, Error)]
    enum Failure {
        #[error("optional")]
        Optional {
            #[from]
            cause: Option<Leaf>,
        },
        #[error("tuple")]
        Tuple(#[from] Branch),
    }
    fn fail<From, To: std::convert::From<From>>(error: From) -> Result<(), To> {
        Err(error)?
    }
    assert_eq!(chain(&fail::<_, Branch>(Leaf).unwrap_err()), ["branch", "leaf"]);
    assert_eq!(chain(&fail::<_, Failure>(Leaf).unwrap_err()), ["optional", "leaf"]);
    assert_eq!(chain(&fail::<_, Failure>(Branch(Leaf)).unwrap_err()), ["tuple", "branch", "leaf"]);
}
