// Statistics parameters carry what shapes and tools report, and shapes come
// back from session and project files a user can hand us: whatever texts an
// event carries, shaping them must end in a map, never in an exception, a
// crash or a hang. The input is lines: the event name, then keys and values
// in turn. The result must not depend on whether the caller shapes a copy or
// its own map, a refused event must leave the output alone, and keys that no
// report shows must be gone whenever a rule shaped the map.
#include "Applications/PhotoCore/CoreUtil/StatisticParameters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

typedef std::map<std::string, std::string> Parameters;

void Fail(const char* what, const std::string& event)
{
    std::fprintf(stderr, "%s (event \"%s\")\n", what, event.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string event = lines.front();
    Parameters input;
    for (size_t i = 1; i + 1 < lines.size(); i += 2)
        input.emplace(lines[i], lines[i + 1]);

    std::string name = event;
    const Parameters untouched{{"untouched", "yes"}};
    Parameters output = untouched;
    const bool reported = PhotoCore::MakeStatisticParameters(name, input, output);
    if (!reported) {
        if (output != untouched || name != event)
            Fail("A refused event changed the output", event);
        return 0;
    }

    std::string inPlaceName = event;
    Parameters inPlace = input;
    if (!PhotoCore::MakeStatisticParameters(inPlaceName, inPlace, inPlace))
        Fail("The event was refused in place only", event);
    if (inPlace != output || inPlaceName != name)
        Fail("Shaping in place gave another result", event);

    const bool shapedByRule = output != input || name != event;
    if (shapedByRule && (output.count("implName") != 0 || output.count("tagEffectSettingsHelper") != 0))
        Fail("An internal key survived a rule", event);
    return 0;
}
