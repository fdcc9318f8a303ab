//@ no_std every_edition
#![no_std]
#![deny(warnings)]

#[derive(Debug, glimmerax::Error)]
pub enum Error {
    #[error("{0} at {1:p}")]
    At(u8, &'static u8),
    #[error(transparent)]
    Format(#[from] core::fmt::Error),
}

pub fn erased(error: &Error) -> &dyn core::error::Error {
    error
}

// This would clash with the one in `std`, if anything linked that.
#[panic_handler]
fn panic(_: &core::panic::PanicInfo) -> ! {
    loop {}
}
