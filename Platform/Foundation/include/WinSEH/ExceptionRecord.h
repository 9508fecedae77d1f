#pragma once

#include "XylFoundationExport.h"

#include <array>
#include <cstdint>

#include <signal.h>

namespace Orvane::Core {

/// Exception codes of the crash report. The values are those of the Windows
/// exception constants of the same names, so reports read the same on every
/// platform.
namespace ExceptionCode {
constexpr uint32_t GuardPage = 0x80000001u;
constexpr uint32_t DatatypeMisalignment = 0x80000002u;
constexpr uint32_t Breakpoint = 0x80000003u;
constexpr uint32_t SingleStep = 0x80000004u;
constexpr uint32_t AccessViolation = 0xC0000005u;
constexpr uint32_t InPageError = 0xC0000006u;
constexpr uint32_t InvalidHandle = 0xC0000008u;
constexpr uint32_t IllegalInstruction = 0xC000001Du;
constexpr uint32_t NoncontinuableException = 0xC0000025u;
constexpr uint32_t InvalidDisposition = 0xC0000026u;
constexpr uint32_t ArrayBoundsExceeded = 0xC000008Cu;
constexpr uint32_t FltDenormalOperand = 0xC000008Du;
constexpr uint32_t FltDivideByZero = 0xC000008Eu;
constexpr uint32_t FltInexactResult = 0xC000008Fu;
constexpr uint32_t FltInvalidOperation = 0xC0000090u;
constexpr uint32_t FltOverflow = 0xC0000091u;
constexpr uint32_t FltStackCheck = 0xC0000092u;
constexpr uint32_t FltUnderflow = 0xC0000093u;
constexpr uint32_t IntDivideByZero = 0xC0000094u;
constexpr uint32_t IntOverflow = 0xC0000095u;
constexpr uint32_t PrivInstruction = 0xC0000096u;
constexpr uint32_t StackOverflow = 0xC00000FDu;
} // namespace ExceptionCode

/// Kinds of memory access, information[0] of an access violation or an
/// in-page error.
namespace AccessKind {
constexpr uintptr_t Read = 0;
constexpr uintptr_t Write = 1;
constexpr uintptr_t Execute = 8;
/// The platform did not tell.
constexpr uintptr_t Unknown = ~uintptr_t(0);
} // namespace AccessKind

/// What a crash is, independent of how the platform reported it:
/// - `code`: one of ExceptionCode (anything else reads as an unknown exception);
/// - `address`: the address of the faulting instruction;
/// - `information`: for an access violation and an in-page error the access
///   kind, the data address, and (in-page error only) the underlying status.
struct ExceptionRecord
{
    uint32_t code = 0;
    uintptr_t address = 0;
    std::array<uintptr_t, 3> information{{0, 0, 0}};
};

/// Addresses [low, high) that count as the guard zone of a thread's stack:
/// a segmentation fault there is a stack overflow.
struct StackGuardZone
{
    uintptr_t low = 0;
    uintptr_t high = 0;
};

/// Maps a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE) with its siginfo and
/// ucontext (may be null) to the exception record of the report.
/// Async-signal-safe.
XYLFOUNDATION_EXPORT ExceptionRecord ExceptionRecordFromSignal(int signal, const siginfo_t& info, const void* context,
                                                               StackGuardZone stackGuard = {});

} // namespace Orvane::Core
