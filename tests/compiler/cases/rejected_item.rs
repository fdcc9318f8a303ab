//@ every_edition
//! Code that uses a rejected item adds no second error, even where the item lacks `Debug`.

#[derive(glimmerax::Error)]
    #[repr(C)] pub union Plain { pub a: u32 }
//  ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^ error: union as errors are not supported

#[derive(glimmerax::Error)]
    pub union Generic<T: Copy = u8> where T: Default { pub a: T }
//  ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^ error: union as errors are not supported

impl<T: Copy + Default> std::fmt::Debug for Generic<T> {
    fn fmt(&self, formatter: &mut std::fmt::Formatter) -> std::fmt::Result {
        formatter.write_str("Generic")
    }
}

pub fn uses(plain: Plain, generic: Generic) -> (String, Box<dyn std::error::Error>) {
    (plain.to_string(), Box::new(generic))
}
