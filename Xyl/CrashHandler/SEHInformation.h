#pragma once

#include "XylCrashHandlerExport.h"

#include "WinSEH/ExceptionRecord.h"

#include <string>

namespace Orvane::Core {

namespace Detail {
class ReportWriter;
/// SEHInformation into a caller's buffer: allocates nothing, so the crash
/// filter can use it inside its signal handler.
void WriteSEHInformation(ReportWriter& writer, const ExceptionRecord& record);
} // namespace Detail

/// One-line description of an exception for the crash report:
/// "SE ACCESS_VIOLATION at address 0x401a2b inside 0x401a2b=/opt/app/bin[+0x1a2b]
/// Invalid operation: write at address 0x0". An in-page error adds its
/// underlying status and ends with a line feed. No side effect.
XYLCRASHHANDLER_EXPORT std::string SEHInformation(const ExceptionRecord& record);

/// The name the report gives an exception code ("ACCESS_VIOLATION");
/// "UNKNOWN EXCEPTION" for a code outside the table.
XYLCRASHHANDLER_EXPORT const char* ExceptionCodeName(uint32_t code);

/// The name of an access kind ("read", "write", ...); "unknown" for others.
XYLCRASHHANDLER_EXPORT const char* AccessKindName(uintptr_t kind);

} // namespace Orvane::Core
