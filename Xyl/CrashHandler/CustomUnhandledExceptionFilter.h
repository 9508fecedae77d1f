#pragma once

#include "XylCrashHandlerExport.h"

#include <signal.h>

namespace Orvane::Core {

/// Installs CustomUnhandledExceptionFilter for SIGSEGV, SIGBUS, SIGILL and
/// SIGFPE, on an alternate signal stack of the calling thread (so that a stack
/// overflow of that thread is still reported). The main program calls it
/// first thing in main, on the GUI thread; earlier handlers are not kept.
/// Returns false when a handler could not be installed.
XYLCRASHHANDLER_EXPORT bool InstallUnhandledExceptionFilter();

/// The last-resort handler of a fatal signal. It writes the crash report to
/// standard error with write(2) only, formatted in a static buffer (no
/// allocation, no lock of glog or Qt, which a crashed process may hold):
/// - logging set up: one record in glog's line format, tagged SEHHandler:100,
///   "Unhandled exception : <SEHInformation>. Stack: " with the frames, the
///   loaded modules and ". Flushing log"; then the log files are flushed;
/// - otherwise the same report after "Unrecoverable error occured. Please copy
///   information and send to developers:".
/// Then it restores the default action and raises the signal again, so the
/// process still ends by that signal (the crash tracker relies on it).
XYLCRASHHANDLER_EXPORT void CustomUnhandledExceptionFilter(int signal, siginfo_t* info, void* context);

} // namespace Orvane::Core
