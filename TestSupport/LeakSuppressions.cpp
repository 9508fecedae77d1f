// LeakSanitizer reads these at start-up, before main could set LSAN_OPTIONS.
// Qt's offscreen platform plug-in keeps its screen objects until the process
// ends; nothing of ours is suppressed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n";
}
