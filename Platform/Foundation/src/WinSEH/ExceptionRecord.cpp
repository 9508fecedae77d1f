#include "WinSEH/ExceptionRecord.h"

#include <ucontext.h>

namespace Orvane::Core {

namespace {

uintptr_t InstructionAddress(const void* context)
{
    if (context == nullptr)
        return 0;
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return static_cast<uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

// The page-fault error code of x86 tells a write (bit 1) and an instruction
// fetch (bit 4) from a read.
uintptr_t AccessKindOf(const void* context)
{
#if defined(__x86_64__) || defined(__i386__)
    if (context == nullptr)
        return AccessKind::Unknown;
    const auto error = static_cast<uintptr_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_ERR]);
    if (error & 0x10)
        return AccessKind::Execute;
    return (error & 0x2) ? AccessKind::Write : AccessKind::Read;
#else
    (void)context;
    return AccessKind::Unknown;
#endif
}

uint32_t FloatingPointCode(int code)
{
    switch (code) {
    case FPE_INTDIV:
        return ExceptionCode::IntDivideByZero;
    case FPE_INTOVF:
        return ExceptionCode::IntOverflow;
    case FPE_FLTDIV:
        return ExceptionCode::FltDivideByZero;
    case FPE_FLTOVF:
        return ExceptionCode::FltOverflow;
    case FPE_FLTUND:
        return ExceptionCode::FltUnderflow;
    case FPE_FLTRES:
        return ExceptionCode::FltInexactResult;
    case FPE_FLTINV:
        return ExceptionCode::FltInvalidOperation;
    case FPE_FLTSUB:
        return ExceptionCode::ArrayBoundsExceeded;
    default:
        return 0;
    }
}

} // namespace

ExceptionRecord ExceptionRecordFromSignal(int signal, const siginfo_t& info, const void* context,
                                          StackGuardZone stackGuard)
{
    ExceptionRecord record;
    // A signal sent by a process (kill, raise) carries no fault: its si_addr
    // overlays the sender's pid and uid.
    const bool fault = info.si_code > 0;
    const uintptr_t dataAddress = fault ? reinterpret_cast<uintptr_t>(info.si_addr) : 0;
    record.address = InstructionAddress(context);

    switch (signal) {
    case SIGSEGV:
        if (fault && dataAddress >= stackGuard.low && dataAddress < stackGuard.high) {
            record.code = ExceptionCode::StackOverflow;
            break;
        }
        record.code = ExceptionCode::AccessViolation;
        record.information = {{fault ? AccessKindOf(context) : AccessKind::Unknown, dataAddress, 0}};
        break;
    case SIGBUS:
        if (info.si_code == BUS_ADRALN) {
            record.code = ExceptionCode::DatatypeMisalignment;
            break;
        }
        // The page behind a mapping could not be brought in (a truncated
        // file, a hardware error): the status is the kernel's si_code.
        record.code = ExceptionCode::InPageError;
        record.information = {
            {fault ? AccessKindOf(context) : AccessKind::Unknown, dataAddress, static_cast<uintptr_t>(info.si_code)}};
        break;
    case SIGILL:
        record.code = (info.si_code == ILL_PRVOPC || info.si_code == ILL_PRVREG) ? ExceptionCode::PrivInstruction
                                                                                 : ExceptionCode::IllegalInstruction;
        break;
    case SIGFPE:
        record.code = fault ? FloatingPointCode(info.si_code) : 0;
        break;
    default:
        record.code = 0;
        break;
    }
    // Without a machine context the faulting instruction of SIGILL and SIGFPE
    // is si_addr.
    if (record.address == 0 && fault && (signal == SIGILL || signal == SIGFPE))
        record.address = dataAddress;
    return record;
}

} // namespace Orvane::Core
