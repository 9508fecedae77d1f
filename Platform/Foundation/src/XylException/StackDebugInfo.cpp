#include "XylException/StackTrace.h"

#include <link.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>

namespace Orvane::Core {

namespace {

int AddModule(struct dl_phdr_info* info, size_t, void* data)
{
    auto& text = *static_cast<std::string*>(data);
    // The extent of the module is that of its loadable segments.
    uintptr_t low = UINTPTR_MAX;
    uintptr_t high = 0;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD)
            continue;
        const uintptr_t start = info->dlpi_addr + header.p_vaddr;
        low = std::min(low, start);
        high = std::max(high, static_cast<uintptr_t>(start + header.p_memsz));
    }
    if (low > high)
        low = high = info->dlpi_addr;
    char line[64];
    std::snprintf(line, sizeof(line), "0x%016jx-0x%016jx ", static_cast<uintmax_t>(low), static_cast<uintmax_t>(high));
    text += line;
    text += info->dlpi_name && info->dlpi_name[0] ? info->dlpi_name : "[main program]";
    text += '\n';
    return 0;
}

} // namespace

std::string StackDebugInfo::GetStack()
{
    std::string text = "Loaded modules:\n";
    ::dl_iterate_phdr(&AddModule, &text);
    return text;
}

} // namespace Orvane::Core
