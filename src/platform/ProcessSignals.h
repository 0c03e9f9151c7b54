#pragma once

// Signals the kernel sends the whole program.
namespace ProcessSignals {

// A write past the file-size limit (ulimit -f) then fails with "File too
// large" like any other failed write, instead of ending the program with
// the limit's signal. Called once at start-up; covers every file the
// program writes (saved solutions, printing to a file).
void FailWritesPastFileSizeLimit();

} // namespace ProcessSignals
