//! build.rs compiles this to learn whether the compiler accepts src/provide.rs.

#![no_std]
#![feature(error_generic_member_access)]

#[path = "src/provide.rs"]
mod provide;
