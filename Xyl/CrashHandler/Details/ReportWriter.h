#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::Core::Detail {

/// Builds text in a buffer the caller owns, without allocating and without the
/// C locale, so that a signal handler can format its report. Text that does
/// not fit is cut off (Truncated tells).
class ReportWriter
{
public:
    ReportWriter(char* buffer, size_t capacity);

    void Append(const char* text);
    void Append(const char* text, size_t length);
    void Append(char c);
    /// Lower-case hexadecimal digits, no prefix, no leading zeros.
    void AppendHex(uintptr_t value);
    void AppendDecimal(unsigned long long value);
    /// Fixed-width decimal with leading zeros.
    void AppendDecimal(unsigned long long value, int width);

    const char* Data() const { return m_buffer; }
    size_t Size() const { return m_size; }
    bool Truncated() const { return m_truncated; }
    void Clear();

private:
    char* m_buffer;
    size_t m_capacity;
    size_t m_size = 0;
    bool m_truncated = false;
};

} // namespace Orvane::Core::Detail
