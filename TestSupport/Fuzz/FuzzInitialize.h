#pragma once

/// A fuzz target's own start-up, run once before its first input, after the
/// logging is quieted: a target defines it when it needs one (libFuzzer's
/// LLVMFuzzerInitialize is defined once for all targets). The arguments are
/// those of LLVMFuzzerInitialize; the result is ignored, as libFuzzer does.
/// @code
/// extern "C" int OrvaneFuzzTargetInitialize(int* argc, char*** argv)
/// {
///     ::setenv("OMP_NUM_THREADS", "1", 1);
///     return 0;
/// }
/// @endcode
extern "C" int OrvaneFuzzTargetInitialize(int* argc, char*** argv);
