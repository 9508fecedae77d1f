#include "WinSEH/ExceptionRecord.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <ucontext.h>

using namespace Orvane;
namespace Code = Core::ExceptionCode;
namespace Access = Core::AccessKind;

namespace {

struct SignalRow
{
    const char* name;
    int signal;
    int siCode;
    long pageFaultError; // x86 error code of the machine context
    uint32_t code;
    std::array<uintptr_t, 3> information;
};

constexpr uintptr_t kData = 0x1234;
constexpr uintptr_t kInstruction = 0x401000;

class ExceptionRecordFromSignalTest : public ::testing::TestWithParam<SignalRow>
{};

TEST_P(ExceptionRecordFromSignalTest, MapsTheSignal)
{
    const SignalRow& row = GetParam();
    siginfo_t info{};
    info.si_signo = row.signal;
    info.si_code = row.siCode;
    info.si_addr = reinterpret_cast<void*>(kData);
    ucontext_t context{};
#if defined(__x86_64__)
    context.uc_mcontext.gregs[REG_RIP] = static_cast<greg_t>(kInstruction);
    context.uc_mcontext.gregs[REG_ERR] = row.pageFaultError;
#else
    GTEST_SKIP() << "the machine context is read on x86-64 only";
#endif
    const Core::ExceptionRecord record = Core::ExceptionRecordFromSignal(row.signal, info, &context);
    EXPECT_EQ(record.code, row.code);
    EXPECT_EQ(record.address, kInstruction);
    EXPECT_EQ(record.information, row.information);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ExceptionRecordFromSignalTest,
    ::testing::Values(
        SignalRow{"SegvRead", SIGSEGV, SEGV_MAPERR, 0x4, Code::AccessViolation, {{Access::Read, kData, 0}}},
        SignalRow{"SegvWrite", SIGSEGV, SEGV_ACCERR, 0x6, Code::AccessViolation, {{Access::Write, kData, 0}}},
        SignalRow{"SegvExecute", SIGSEGV, SEGV_ACCERR, 0x15, Code::AccessViolation, {{Access::Execute, kData, 0}}},
        SignalRow{"BusMisaligned", SIGBUS, BUS_ADRALN, 0, Code::DatatypeMisalignment, {{0, 0, 0}}},
        SignalRow{"BusPageGone", SIGBUS, BUS_ADRERR, 0x4, Code::InPageError, {{Access::Read, kData, BUS_ADRERR}}},
        SignalRow{"BusObject", SIGBUS, BUS_OBJERR, 0x6, Code::InPageError, {{Access::Write, kData, BUS_OBJERR}}},
        SignalRow{"IllegalOpcode", SIGILL, ILL_ILLOPC, 0, Code::IllegalInstruction, {{0, 0, 0}}},
        SignalRow{"PrivilegedOpcode", SIGILL, ILL_PRVOPC, 0, Code::PrivInstruction, {{0, 0, 0}}},
        SignalRow{"PrivilegedRegister", SIGILL, ILL_PRVREG, 0, Code::PrivInstruction, {{0, 0, 0}}},
        SignalRow{"IntDivide", SIGFPE, FPE_INTDIV, 0, Code::IntDivideByZero, {{0, 0, 0}}},
        SignalRow{"IntOverflow", SIGFPE, FPE_INTOVF, 0, Code::IntOverflow, {{0, 0, 0}}},
        SignalRow{"FloatDivide", SIGFPE, FPE_FLTDIV, 0, Code::FltDivideByZero, {{0, 0, 0}}},
        SignalRow{"FloatOverflow", SIGFPE, FPE_FLTOVF, 0, Code::FltOverflow, {{0, 0, 0}}},
        SignalRow{"FloatUnderflow", SIGFPE, FPE_FLTUND, 0, Code::FltUnderflow, {{0, 0, 0}}},
        SignalRow{"FloatInexact", SIGFPE, FPE_FLTRES, 0, Code::FltInexactResult, {{0, 0, 0}}},
        SignalRow{"FloatInvalid", SIGFPE, FPE_FLTINV, 0, Code::FltInvalidOperation, {{0, 0, 0}}},
        SignalRow{"FloatSubscript", SIGFPE, FPE_FLTSUB, 0, Code::ArrayBoundsExceeded, {{0, 0, 0}}}),
    Testing::RowName());

TEST(ExceptionRecordTest, FaultInTheStackGuardZoneIsAStackOverflow)
{
    siginfo_t info{};
    info.si_code = SEGV_MAPERR;
    info.si_addr = reinterpret_cast<void*>(0x7000);
    const Core::StackGuardZone guard{0x6000, 0x8000};
    EXPECT_EQ(Core::ExceptionRecordFromSignal(SIGSEGV, info, nullptr, guard).code, Code::StackOverflow);
    info.si_addr = reinterpret_cast<void*>(0x8000);
    EXPECT_EQ(Core::ExceptionRecordFromSignal(SIGSEGV, info, nullptr, guard).code, Code::AccessViolation);
}

TEST(ExceptionRecordTest, WithoutContextTheAccessKindIsUnknownAndSigfpeTakesSiAddr)
{
    siginfo_t info{};
    info.si_code = SEGV_MAPERR;
    info.si_addr = reinterpret_cast<void*>(kData);
    Core::ExceptionRecord record = Core::ExceptionRecordFromSignal(SIGSEGV, info, nullptr);
    EXPECT_EQ(record.address, 0u);
    EXPECT_EQ(record.information[0], Access::Unknown);
    EXPECT_EQ(record.information[1], kData);

    info.si_code = FPE_INTDIV;
    record = Core::ExceptionRecordFromSignal(SIGFPE, info, nullptr);
    EXPECT_EQ(record.address, kData);
}

TEST(ExceptionRecordTest, SentSignalCarriesNoFaultAddress)
{
    siginfo_t info{};
    info.si_code = SI_USER; // kill(): si_addr overlays the sender's pid
    info.si_addr = reinterpret_cast<void*>(0x12345678);
    const Core::ExceptionRecord record = Core::ExceptionRecordFromSignal(SIGSEGV, info, nullptr);
    EXPECT_EQ(record.code, Code::AccessViolation);
    EXPECT_EQ(record.information[0], Access::Unknown);
    EXPECT_EQ(record.information[1], 0u);
    EXPECT_EQ(Core::ExceptionRecordFromSignal(SIGFPE, info, nullptr).code, 0u);
}

} // namespace
