#include "TestSupport/Fuzz/FuzzInitialize.h"

#include <glog/logging.h>

// Weak: most targets have no start-up of their own, and then this is null.
extern "C" int OrvaneFuzzTargetInitialize(int* argc, char*** argv) __attribute__((weak));

// Called by libFuzzer before the first input, and by the replay driver that
// runs the seeds under CTest. Millions of refused inputs would otherwise log
// a warning or error each; a failure is an abort or a sanitizer report, not
// a log line.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FLAGS_minloglevel = google::GLOG_FATAL;
    if (OrvaneFuzzTargetInitialize)
        OrvaneFuzzTargetInitialize(argc, argv);
    return 0;
}
