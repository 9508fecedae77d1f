#include "XylException/StackTrace.h"

#include <glog/logging.h>

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include <signal.h>

namespace Orvane::Core {

namespace {

// Formatting helpers that neither allocate nor use the C locale, so that the
// header lines of a report come out even from a disturbed process.
void AppendHex(std::string& out, uintptr_t value)
{
    char buffer[2 + 2 * sizeof(uintptr_t) + 1];
    char* end = buffer + sizeof(buffer);
    char* p = end;
    do {
        *--p = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    *--p = 'x';
    *--p = '0';
    out.append(p, static_cast<size_t>(end - p));
}

void AppendDecimal(std::string& out, long long value)
{
    char buffer[24];
    char* end = buffer + sizeof(buffer);
    char* p = end;
    const bool negative = value < 0;
    unsigned long long rest =
        negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--p = '-';
    out.append(p, static_cast<size_t>(end - p));
}

void AppendFrame(std::string& out, size_t number, const void* address)
{
    out += '#';
    AppendDecimal(out, static_cast<long long>(number));
    out += ' ';
    AppendHex(out, reinterpret_cast<uintptr_t>(address));
    Dl_info info{};
    if (::dladdr(address, &info) == 0) {
        out += '\n';
        return;
    }
    if (info.dli_sname) {
        out += ' ';
        int status = -1;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        out += status == 0 && demangled ? demangled : info.dli_sname;
        std::free(demangled);
        out += " + ";
        AppendHex(out, reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_saddr));
    }
    if (info.dli_fname) {
        out += " in ";
        out += info.dli_fname;
        out += " + ";
        AppendHex(out, reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase));
    }
    out += '\n';
}

} // namespace

StackTrace::StackTrace(const CrashRecord& record) : m_record(record)
{
}

std::string StackTrace::ToString() const
{
    std::string text;
    text.reserve(256 + 160 * m_record.frameCount);
    text += "Signal ";
    AppendDecimal(text, m_record.signal);
    if (const char* name = m_record.signal > 0 ? ::sigabbrev_np(m_record.signal) : nullptr) {
        text += " (SIG";
        text += name;
        text += ')';
    }
    text += ", code ";
    AppendDecimal(text, m_record.code);
    text += ", address ";
    AppendHex(text, reinterpret_cast<uintptr_t>(m_record.faultAddress));
    text += '\n';
    if (!m_record.frames || m_record.frameCount == 0) {
        text += "No stack frames recorded\n";
        return text;
    }
    for (size_t i = 0; i < m_record.frameCount; ++i)
        AppendFrame(text, i, m_record.frames[i]);
    return text;
}

bool StackTrace::IsLogsInitialized()
{
    return google::IsGoogleLoggingInitialized();
}

} // namespace Orvane::Core
