// Outside bytes as the text of an image's metadata tag (any file may carry
// any text there) through the converters of the file-information rows and
// the ratio reader. A converter must never throw, a ratio it accepts must
// read back to the same value, and a decimal is digits, a point and one digit.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfoCatalogue.h"
#include "XylProperty/RatioFromDouble.h"

#include <boost/rational.hpp>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

bool IsOneDigitDecimal(const std::string& text)
{
    size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    const size_t point = text.find('.');
    if (point == std::string::npos || point == i || point + 2 != text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (i != point && !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

void CheckRatioReader(const std::string& text)
{
    Core::Rational ratio(5, 7);
    try {
        if (!Core::RatioFromString(text, ratio)) {
            if (ratio != Core::Rational(5, 7))
                std::abort();
            return;
        }
    } catch (const boost::bad_rational&) {
        return;
    }
    Core::Rational again(0);
    if (!Core::RatioFromString(Core::StringFromRatio(ratio), again) || again != ratio)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = [] {
        ItemLoc::PrepareModuleTexts();
        ItemLoc::PrepareCatalogue();
        ItemLoc::PrepareValueTables();
        return true;
    }();
    (void)prepared;
    if (size == 0)
        return 0;
    const ItemLoc::Catalogue& catalogue = ItemLoc::GetCatalogue();
    auto row = catalogue.begin();
    std::advance(row, data[0] % catalogue.size());
    const std::string value(reinterpret_cast<const char*>(data + 1), size - 1);

    CheckRatioReader(value);
    const std::string shown = ItemLoc::ApplyConverters(row->second, value);
    if (row->first == "FNumber" && !shown.empty() && !IsOneDigitDecimal(shown))
        std::abort();
    if (row->second.converters.empty() && shown != value)
        std::abort();
    return 0;
}
