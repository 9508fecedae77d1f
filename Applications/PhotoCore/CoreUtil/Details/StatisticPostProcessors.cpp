#include "Applications/PhotoCore/CoreUtil/Details/StatisticPostProcessors.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/CoreSettings/Details/StatisticTables.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

#include <charconv>
#include <cstdint>

namespace Orvane::PhotoCore {

namespace {

using SerializeKeys = SerializeNames::Keys;
using Statistics = IStatisticsEventHandler;
using Parameters = std::map<std::string, std::string>;

/// The whole text as a decimal number of type T; false for anything else
/// (empty, signs or spaces where from_chars takes none, trailing characters,
/// out of range).
template <typename T>
bool ReadDecimal(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

void CollapseLocation(Parameters& parameters)
{
    CollapseFlags(parameters, Statistics::KEY_SHAPE_LOCATION_CHANGE, ShapeLocationKeys);
}

std::string FontStyleNames(int bits)
{
    if (bits == 0)
        return "NONE";
    static const std::pair<int, const char*> kStyles[] = {{0x1, "BOLD"}, {0x2, "ITALIC"}, {0x4, "UNDERLINE"}};
    std::string names;
    for (const auto& [bit, name] : kStyles) {
        if ((bits & bit) == 0)
            continue;
        if (!names.empty())
            names += '&';
        names += name;
    }
    return names;
}

void ColourToHex(Parameters& parameters, const std::string& key)
{
    const auto found = parameters.find(key);
    uint32_t colour = 0;
    if (found == parameters.end() || !ReadDecimal(found->second, colour))
        return;
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int byte = 0; byte < 4; ++byte) {
        const unsigned value = (colour >> (8 * byte)) & 0xFFu;
        text += kDigits[value >> 4];
        text += kDigits[value & 0xFu];
    }
    found->second = text;
}

} // namespace

void CollapseFlags(Parameters& parameters, const std::string& targetKey,
                   const std::vector<const std::string*>& sourceKeys)
{
    bool present = false;
    bool any = false;
    for (const std::string* key : sourceKeys) {
        const auto found = parameters.find(*key);
        if (found == parameters.end())
            continue;
        present = true;
        any = any || found->second == Statistics::VAL_YES;
        parameters.erase(found);
    }
    if (present)
        parameters.emplace(targetKey, any ? Statistics::VAL_YES : Statistics::VAL_NO);
}

void PrepareArrowStatistics(Parameters& parameters)
{
    CollapseLocation(parameters);
    const bool shaped = parameters.count(SerializeKeys::ARROW_SHAPE) != 0;
    parameters.emplace(Statistics::KEY_SHAPE_PRESET_ID_STYLE, shaped ? Statistics::VAL_SHAPE_PRESET_ID_STYLE_TAPERED
                                                                     : Statistics::VAL_SHAPE_PRESET_ID_STYLE_BASIC);
    parameters.erase(SerializeKeys::ARROW_SHAPE);
}

void PrepareBalloonStatistics(Parameters& parameters)
{
    CollapseLocation(parameters);
    for (const std::string* key :
         {&SerializeKeys::COLOR, &SerializeKeys::OUTLINE_COLOR, &SerializeKeys::WIDTH, &SerializeKeys::HEIGHT})
        parameters.erase(*key);
}

void PrepareFrameStatistics(Parameters& parameters)
{
    CollapseLocation(parameters);
    CollapseFlags(parameters, Statistics::KEY_SHAPE_RESIZE, ShapeResizeKeys);
}

void PrepareTextStatistics(Parameters& parameters)
{
    CollapseLocation(parameters);
    const auto found = parameters.find(SerializeKeys::FONT_EFFECTS);
    int bits = 0;
    // The shapes write the bits as a decimal number; anything else is
    // reported as it came rather than failing the report.
    if (found != parameters.end() && ReadDecimal(found->second, bits))
        found->second = FontStyleNames(bits);
}

void PrepareBorderStatistics(Parameters& parameters)
{
    ColourToHex(parameters, SerializeKeys::COLOR);
    ColourToHex(parameters, SerializeKeys::OUTLINE_COLOR);
}

} // namespace Orvane::PhotoCore
