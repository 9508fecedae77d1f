#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Orvane::PhotoCore::Helpers {

/// The physical memory, in bytes, that the machine could hand to a new
/// allocation without swapping, for effects that refuse to start when they
/// would run out of it. Read from /proc/meminfo; tests replace the query.
/// @code
/// if (Helpers::AvailableMemory::Get() < needed) ...
/// Helpers::AvailableMemory::SetQuery([] { return uint64_t(1) << 30; }); // in a test
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT AvailableMemory
{
public:
    typedef std::function<uint64_t()> Query;

    AvailableMemory() = delete;

    /// The figure of the current query. When the system tells nothing the
    /// figure is unbounded (UINT64_MAX): a guess must not stop the user's work.
    static uint64_t Get();
    /// Replaces the query for the whole process; an empty one restores the
    /// reading of /proc/meminfo.
    static void SetQuery(Query query);
    /// "MemAvailable" of a /proc/meminfo text in bytes, or, from kernels that
    /// do not give it, "MemFree"; none when neither line reads as a number of
    /// kB.
    static std::optional<uint64_t> ParseMemInfo(const std::string& text);
};

} // namespace Orvane::PhotoCore::Helpers
