use core::error::{Error, Request};

/// `Error::provide` under a name that no method of the user's type hides.
pub trait GlimmeraxProvide {
    fn glimmerax_provide<'a>(&'a self, request: &mut Request<'a>);
}

impl<T: Error + ?Sized> GlimmeraxProvide for T {
    #[inline]
    fn glimmerax_provide<'a>(&'a self, request: &mut Request<'a>) {
        self.provide(request);
    }
}
