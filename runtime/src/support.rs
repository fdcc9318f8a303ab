use core::error::Error;
use core::fmt::{self, Display, Pointer};

/// Views a source as `dyn Error`. Being a method, it reaches through a `Box` or a reference.
pub trait AsDynError<'a> {
    fn as_dyn_error(&self) -> &(dyn Error + 'a);
}

impl<'a, T: Error + 'a> AsDynError<'a> for T {
    #[inline]
    fn as_dyn_error(&self) -> &(dyn Error + 'a) {
        self
    }
}

// Trait objects are unsized, so the implementation above does not cover them.
macro_rules! impl_for_trait_objects {
    ($($object:ty),*) => {$(
        impl<'a> AsDynError<'a> for $object {
            #[inline]
            fn as_dyn_error(&self) -> &(dyn Error + 'a) {
                self
            }
        }
    )*};
}

impl_for_trait_objects!(
    dyn Error + 'a,
    dyn Error + Send + 'a,
    dyn Error + Sync + 'a,
    dyn Error + Send + Sync + 'a
);

/// Hands on a field that a plain `{field}` displays.
pub trait AsDisplay {
    #[inline]
    fn as_display(&self) -> &Self {
        self
    }
}

impl<T: Display + ?Sized> AsDisplay for T {}

/// Makes `{field:p}` format the pointer that the field holds, not the address of the field.
pub struct Var<'a, T: ?Sized>(pub &'a T);

impl<T: Pointer + ?Sized> Pointer for Var<'_, T> {
    fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
        Pointer::fmt(self.0, formatter)
    }
}
