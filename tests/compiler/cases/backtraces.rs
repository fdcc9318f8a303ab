//@ unstable clippy
#![feature(error_generic_member_access)]
#![deny(warnings)]

use glimmerax::Error;
use std::backtrace::{Backtrace, BacktraceStatus};
use std::error::{Error as StdError, request_ref};
use std::sync::Arc;
use std::{fmt, ptr};

/// Provides a backtrace that is disabled, which tells it from one that a conversion captured.
#[derive(Debug, Error)]
#[error("inner")]
struct Inner(Backtrace);

// Through a macro, where the hygiene of `self` and of the bindings matters.
macro_rules! errors {
    ($($item:item)*) => { $(#[derive(Debug, Error)] #[error("outer")] $item)* };
}

errors! {
    struct Captures { #[from] source: fmt::Error, trace: Backtrace }
    struct Optional(#[from] fmt::Error, #[backtrace] Option<Backtrace>);
    struct Shared(#[from] fmt::Error, #[backtrace] Arc<Backtrace>);
    struct Forwards { #[from] #[backtrace] cause: Inner }
    struct Boxed { #[backtrace] source: Option<Box<dyn StdError>> }
    struct Both { #[from] cause: Inner, #[backtrace] trace: Backtrace }

    enum Enum {
        None,
        Captures(#[from] fmt::Error, Backtrace),
        Forwards { #[backtrace] source: Option<Inner> },
        SourceFirst { source: Inner, trace: Backtrace },
        OwnOnly { source: Inner, #[backtrace] trace: Option<Backtrace> },
        SourceByName { source: named::Backtrace },
    }
}

mod named {
    #[derive(Debug, glimmerax::Error)]
    #[error("an error that is named like a backtrace")]
    pub struct Backtrace(pub std::backtrace::Backtrace);
}

fn status(error: &dyn StdError) -> Option<BacktraceStatus> {
    request_ref::<Backtrace>(error).map(Backtrace::status)
}

fn main() {
    let (own, inners) = (Some(BacktraceStatus::Captured), Some(BacktraceStatus::Disabled));
    let inner = || Inner(Backtrace::disabled());

    let captures = Captures::from(fmt::Error);
    assert!(ptr::eq(request_ref::<Backtrace>(&captures).unwrap(), &captures.trace));
    assert_eq!(status(&captures), own);
    assert_eq!(status(&Optional::from(fmt::Error)), own);
    assert_eq!(status(&Optional(fmt::Error, None)), None);
    assert_eq!(status(&Shared::from(fmt::Error)), own);
    assert_eq!(status(&Forwards::from(inner())), inners);
    assert_eq!(status(&Boxed { source: Some(Box::new(inner())) }), inners);
    assert_eq!(status(&Both::from(inner())), inners);

    let trace = Backtrace::capture;
    assert_eq!(status(&Enum::None), None);
    assert_eq!(status(&Enum::from(fmt::Error)), own);
    assert_eq!(status(&Enum::Forwards { source: Some(inner()) }), inners);
    assert_eq!(status(&Enum::Forwards { source: None }), None);
    assert_eq!(status(&Enum::SourceFirst { source: inner(), trace: trace() }), inners);
    assert_eq!(status(&Enum::OwnOnly { source: inner(), trace: Some(trace()) }), own);
    assert_eq!(status(&Enum::SourceByName { source: named::Backtrace(trace()) }), own);
}
