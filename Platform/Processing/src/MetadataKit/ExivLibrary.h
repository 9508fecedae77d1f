#pragma once

namespace Orvane::Proc {

/// Sets libexiv2 up once per process, before any thread reads or writes
/// metadata through it: its messages go to the log, and its XMP toolkit is
/// initialised, which it is not safe to do from threads at the same time.
void InitialiseExivLibrary();

} // namespace Orvane::Proc
