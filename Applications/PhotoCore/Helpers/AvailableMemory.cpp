#include "Applications/PhotoCore/Helpers/AvailableMemory.h"

#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>

namespace Orvane::PhotoCore::Helpers {

namespace {

std::mutex g_queryMutex;
AvailableMemory::Query g_query;

/// The value of the line "<key>: <number> kB" in bytes.
std::optional<uint64_t> FindKilobytes(const std::string& text, const std::string& key)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, key.size() + 1, key + ":") != 0)
            continue;
        std::istringstream fields(line.substr(key.size() + 1));
        fields.imbue(std::locale::classic());
        uint64_t kilobytes = 0;
        std::string unit;
        if (!(fields >> kilobytes >> unit) || unit != "kB" || kilobytes > std::numeric_limits<uint64_t>::max() / 1024)
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

uint64_t ReadMemInfo()
{
    std::ifstream file("/proc/meminfo");
    std::ostringstream text;
    text << file.rdbuf();
    return AvailableMemory::ParseMemInfo(text.str()).value_or(std::numeric_limits<uint64_t>::max());
}

} // namespace

uint64_t AvailableMemory::Get()
{
    Query query;
    {
        const std::lock_guard<std::mutex> lock(g_queryMutex);
        query = g_query;
    }
    return query ? query() : ReadMemInfo();
}

void AvailableMemory::SetQuery(Query query)
{
    const std::lock_guard<std::mutex> lock(g_queryMutex);
    g_query = std::move(query);
}

std::optional<uint64_t> AvailableMemory::ParseMemInfo(const std::string& text)
{
    if (const std::optional<uint64_t> available = FindKilobytes(text, "MemAvailable"))
        return available;
    return FindKilobytes(text, "MemFree");
}

} // namespace Orvane::PhotoCore::Helpers
