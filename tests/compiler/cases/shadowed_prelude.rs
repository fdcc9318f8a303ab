//@ every_edition
//! Generated code depends on no name in the user's scope.

#[allow(dead_code, unused_macros)]
#[no_implicit_prelude]
mod hostile {
    mod core {}
    mod std {}
    mod glimmerax {}
    struct Some;
    struct None;
    struct Result;
    struct Option;
    struct From;
    struct Display;
    macro_rules! write { () => {} }

    #[derive(::core::fmt::Debug, ::glimmerax::Error)]
    #[error("{0:?}")]
    pub struct Inner(#[from] pub ::core::option::Option<::core::fmt::Error>, #[cfg(any())] pub Missing);

    #[derive(::core::fmt::Debug, ::glimmerax::Error)]
    pub enum Error<T> {
        #[error("{0} {0:p}")]
        Generic(T),
        #[error(transparent)]
        Wrapped(#[from] Inner),
    }
}

fn main() {
    let error = hostile::Error::<&u8>::from(hostile::Inner::from(std::fmt::Error));
    assert_eq!(error.to_string(), "Some(Error)");
    assert!(std::error::Error::source(&error).unwrap().is::<std::fmt::Error>());
}
