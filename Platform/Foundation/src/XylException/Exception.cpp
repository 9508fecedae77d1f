#include "XylException/Exception.h"

#include <boost/exception/get_error_info.hpp>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Orvane {

namespace {

constexpr int kMaxFrames = 128;
const char kNoDescription[] = "Exception without description";

// backtrace_symbols gives "module(mangled+0x1f) [0xaddress]"; the mangled
// name is demangled where the ABI library can.
std::string DemangledFrame(const char* symbol)
{
    std::string line(symbol);
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = -1;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    if (status != 0 || !demangled)
        return line;
    return line.substr(0, open + 1) + demangled.get() + line.substr(plus);
}

} // namespace

Exception::Exception() = default;
Exception::Exception(const Exception&) = default;
Exception::Exception(Exception&&) noexcept = default;
Exception& Exception::operator=(const Exception&) = default;
Exception& Exception::operator=(Exception&&) noexcept = default;
Exception::~Exception() = default;

const char* Exception::what() const noexcept
{
    if (const std::string* description = boost::get_error_info<TagDescription>(*this))
        return description->c_str();
    return kNoDescription;
}

std::string GetCallStack()
{
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    if (count <= 0)
        return std::string();
    std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, count), &std::free);
    // The stack starts with this function (and, under a sanitizer, the
    // interceptor of backtrace before it); the caller's frame comes first.
    int first = 0;
    for (int i = 0; i < count && i < 4; ++i) {
        Dl_info info{};
        if (::dladdr(frames[i], &info) != 0 && info.dli_saddr == reinterpret_cast<void*>(&GetCallStack)) {
            first = i + 1;
            break;
        }
    }
    std::string text;
    for (int i = first; i < count; ++i) {
        text += '#';
        text += std::to_string(i - first);
        text += ' ';
        if (symbols)
            text += DemangledFrame(symbols.get()[i]);
        else
            text += std::to_string(reinterpret_cast<uintptr_t>(frames[i]));
        text += '\n';
    }
    return text;
}

std::string GetExceptionDescription(const std::exception& e)
{
    if (const auto* boostException = dynamic_cast<const boost::exception*>(&e))
        if (const std::string* description = boost::get_error_info<TagDescription>(*boostException))
            return *description;
    return e.what();
}

} // namespace Orvane
