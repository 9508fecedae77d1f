#include "ZQtUtil/DefaultSslUsage.h"

#include <atomic>

namespace Orvane::Util {

namespace {
std::atomic<bool> g_useSsl{true};
}

void SetDefaultSslUsage(bool useSsl)
{
    g_useSsl = useSsl;
}

bool GetDefaultSslUsage()
{
    return g_useSsl;
}

} // namespace Orvane::Util
