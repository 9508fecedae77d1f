#include "Xyl/CrashHandler/Details/ReportWriter.h"

namespace Orvane::Core::Detail {

ReportWriter::ReportWriter(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity)
{
}

void ReportWriter::Append(const char* text)
{
    if (text == nullptr)
        return;
    size_t length = 0;
    while (text[length] != '\0')
        ++length;
    Append(text, length);
}

void ReportWriter::Append(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        Append(text[i]);
}

void ReportWriter::Append(char c)
{
    if (m_size < m_capacity)
        m_buffer[m_size++] = c;
    else
        m_truncated = true;
}

void ReportWriter::AppendHex(uintptr_t value)
{
    char digits[2 * sizeof(uintptr_t)];
    size_t count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    while (count > 0)
        Append(digits[--count]);
}

void ReportWriter::AppendDecimal(unsigned long long value)
{
    AppendDecimal(value, 1);
}

void ReportWriter::AppendDecimal(unsigned long long value, int width)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count; i < width; ++i)
        Append('0');
    while (count > 0)
        Append(digits[--count]);
}

void ReportWriter::Clear()
{
    m_size = 0;
    m_truncated = false;
}

} // namespace Orvane::Core::Detail
