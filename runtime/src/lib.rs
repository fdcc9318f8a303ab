#![doc = include_str!("guide.md")]
#![no_std]
#![cfg_attr(error_generic_member_access, feature(error_generic_member_access))]

#[cfg(feature = "std")]
extern crate std;

#[cfg(error_generic_member_access)]
mod provide;
mod support;

pub use glimmerax_derive::Error;

/// What generated code names. It is no public interface.
#[doc(hidden)]
pub mod __private21 {
    #[cfg(error_generic_member_access)]
    pub use crate::provide::GlimmeraxProvide;
    pub use crate::support::{AsDisplay, AsDynError, Var};
    pub use core::error::Error;
    #[cfg(feature = "std")]
    pub use std::backtrace::Backtrace;
}
