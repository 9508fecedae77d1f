#include "Xyl/CrashHandler/SEHInformation.h"

#include "Xyl/CrashHandler/Details/ReportWriter.h"

#include <dlfcn.h>

#include <utility>

namespace Orvane::Core {

namespace {

struct CodeName
{
    uint32_t code;
    const char* name;
};

constexpr CodeName kCodeNames[] = {
    {ExceptionCode::GuardPage, "GUARD_PAGE"},
    {ExceptionCode::DatatypeMisalignment, "DATATYPE_MISALIGNMENT"},
    {ExceptionCode::Breakpoint, "BREAKPOINT"},
    {ExceptionCode::SingleStep, "SINGLE_STEP"},
    {ExceptionCode::AccessViolation, "ACCESS_VIOLATION"},
    {ExceptionCode::InPageError, "IN_PAGE_ERROR"},
    {ExceptionCode::InvalidHandle, "INVALID_HANDLE"},
    {ExceptionCode::IllegalInstruction, "ILLEGAL_INSTRUCTION"},
    {ExceptionCode::NoncontinuableException, "NONCONTINUABLE_EXCEPTION"},
    {ExceptionCode::InvalidDisposition, "INVALID_DISPOSITION"},
    {ExceptionCode::ArrayBoundsExceeded, "ARRAY_BOUNDS_EXCEEDED"},
    {ExceptionCode::FltDenormalOperand, "FLT_DENORMAL_OPERAND"},
    {ExceptionCode::FltDivideByZero, "FLT_DIVIDE_BY_ZERO"},
    {ExceptionCode::FltInexactResult, "FLT_INEXACT_RESULT"},
    {ExceptionCode::FltInvalidOperation, "FLT_INVALID_OPERATION"},
    {ExceptionCode::FltOverflow, "FLT_OVERFLOW"},
    {ExceptionCode::FltStackCheck, "FLT_STACK_CHECK"},
    {ExceptionCode::FltUnderflow, "FLT_UNDERFLOW"},
    {ExceptionCode::IntDivideByZero, "INT_DIVIDE_BY_ZERO"},
    {ExceptionCode::IntOverflow, "INT_OVERFLOW"},
    {ExceptionCode::PrivInstruction, "PRIV_INSTRUCTION"},
    {ExceptionCode::StackOverflow, "STACK_OVERFLOW"},
};

// "0x<A>=<module file>[+0x<offset>]". dladdr reads the loader's own tables
// and allocates nothing.
void WriteModuleDescription(Detail::ReportWriter& writer, uintptr_t address)
{
    writer.Append("0x");
    writer.AppendHex(address);
    writer.Append('=');
    Dl_info info{};
    if (address == 0 || ::dladdr(reinterpret_cast<const void*>(address), &info) == 0 || info.dli_fbase == nullptr) {
        writer.Append("(no module)");
        return;
    }
    writer.Append(info.dli_fname != nullptr && info.dli_fname[0] != '\0' ? info.dli_fname : "(main program)");
    writer.Append("[+0x");
    writer.AppendHex(address - reinterpret_cast<uintptr_t>(info.dli_fbase));
    writer.Append(']');
}

} // namespace

const char* ExceptionCodeName(uint32_t code)
{
    for (const CodeName& row : kCodeNames)
        if (row.code == code)
            return row.name;
    return "UNKNOWN EXCEPTION";
}

const char* AccessKindName(uintptr_t kind)
{
    switch (kind) {
    case AccessKind::Read:
        return "read";
    case AccessKind::Write:
        return "write";
    case AccessKind::Execute:
        return "user-mode data execution prevention (DEP) violation";
    default:
        return "unknown";
    }
}

namespace Detail {

void WriteSEHInformation(ReportWriter& writer, const ExceptionRecord& record)
{
    writer.Append("SE ");
    writer.Append(ExceptionCodeName(record.code));
    writer.Append(" at address 0x");
    writer.AppendHex(record.address);
    writer.Append(" inside ");
    WriteModuleDescription(writer, record.address);
    if (record.code != ExceptionCode::AccessViolation && record.code != ExceptionCode::InPageError)
        return;
    writer.Append(" Invalid operation: ");
    writer.Append(AccessKindName(record.information[0]));
    writer.Append(" at address 0x");
    writer.AppendHex(record.information[1]);
    if (record.code == ExceptionCode::InPageError) {
        writer.Append(" Underlying NTSTATUS code that resulted in the exception ");
        writer.AppendDecimal(record.information[2]);
        writer.Append('\n');
    }
}

} // namespace Detail

std::string SEHInformation(const ExceptionRecord& record)
{
    // A module path is at most PATH_MAX; the rest is short.
    std::string text(8192, '\0');
    Detail::ReportWriter writer(text.data(), text.size());
    Detail::WriteSEHInformation(writer, record);
    text.resize(writer.Size());
    return text;
}

} // namespace Orvane::Core
