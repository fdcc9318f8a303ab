//! What the derive can't know, the compiler reports at the user's own tokens.

use glimmerax::Error;

#[derive(Debug)]
pub struct Plain;

#[derive(Debug, Error)]
#[error("")]
pub struct Marked(#[source] pub Plain);
//                  ^^^^^^ error[E0599]

#[derive(Debug, Error)]
#[error("")]
pub struct Named { pub source: Option<Plain> }
//                     ^^^^^^ error[E0599]

#[derive(Debug, Error)]
#[error("")]
pub enum Converted { A(#[from] Plain) }
//                       ^^^^ error[E0599]

#[derive(Debug, Error)]
#[error(transparent)]
//      ^^^^^^^^^^^ error[E0599]
pub struct Wrapper(pub String);

#[derive(Debug, Error)]
#[error(transparent)]
//      ^^^^^^^^^^^ error[E0599]
pub enum Either { A(String) }

#[derive(Debug, Error)]
#[error("{0}")]
//      ^^^^^ error[E0599]
pub struct Shown(pub Plain);

#[derive(Debug, Error)]
#[error("{missing}")]
//        ^^^^^^^ error[E0425]
pub struct Unknown;
