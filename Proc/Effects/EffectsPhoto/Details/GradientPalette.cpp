#include "Proc/Effects/EffectsPhoto/Details/GradientPalette.h"

#include <iterator>

namespace Orvane::Proc::Details {

void BuildGradientPalette(const std::map<uint8_t, Color>& gradient, std::array<uint8_t, 1024>& palette)
{
    if (gradient.empty())
        return;
    std::map<uint16_t, Color> stops(gradient.begin(), gradient.end());
    stops.emplace(0, gradient.begin()->second);
    stops[256] = gradient.rbegin()->second;
    for (auto it = stops.begin(), next = std::next(it); next != stops.end(); ++it, ++next) {
        const int p0 = it->first;
        const int span = next->first - p0;
        const Color& c0 = it->second;
        const Color& c1 = next->second;
        for (int j = p0; j < next->first; ++j) {
            const int t = j - p0;
            auto mix = [t, span](uint8_t from, uint8_t to) {
                return static_cast<uint8_t>(from + (t * (to - from)) / span);
            };
            uint8_t* entry = palette.data() + j * 4;
            entry[0] = mix(c0.b, c1.b);
            entry[1] = mix(c0.g, c1.g);
            entry[2] = mix(c0.r, c1.r);
            entry[3] = mix(c0.a, c1.a);
        }
    }
}

} // namespace Orvane::Proc::Details
