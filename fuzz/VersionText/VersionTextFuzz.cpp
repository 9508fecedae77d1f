// Outside version texts (customisation files, settings) into Core::Version.
// A text that reads must give a version whose text reads back to the same
// version; one that does not read must leave the target alone.
#include "XylVersion/Version.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Core::Version untouched(1, 2, 3, 4);
    Core::Version version = untouched;
    if (!Core::Util::TryVersionFromString(text, version)) {
        if (version != untouched) {
            std::fprintf(stderr, "A refused text changed the version\n");
            std::abort();
        }
        return 0;
    }
    Core::Version again;
    if (!Core::Util::TryVersionFromString(version.ToString(), again) || again != version) {
        std::fprintf(stderr, "Round trip failed for %s\n", version.ToString().c_str());
        std::abort();
    }
    return 0;
}
