// Sanitizer defaults of the test programs, read at start-up before main could
// set ASAN_OPTIONS or LSAN_OPTIONS. Qt's offscreen platform plug-in keeps its
// screen objects until the process ends; nothing of ours is suppressed. Qt is
// built without frame pointers, so leak stacks are only complete with the slow
// unwinder.
#define ORVANE_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

ORVANE_SANITIZER_HOOK const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}

ORVANE_SANITIZER_HOOK const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
