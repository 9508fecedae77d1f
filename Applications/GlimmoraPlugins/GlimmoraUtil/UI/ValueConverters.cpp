#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ValueConverters.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfoCatalogue.h"
#include "XylProperty/RatioFromDouble.h"
#include "ZQtUtil/StringConversion.h"

#include <boost/rational.hpp>

#include <iostream>
#include <sstream>
#include <utility>

namespace Orvane::Glimmora::ItemLoc {

ValueConverterBase::ValueConverterBase(std::string parameter) : parameter(std::move(parameter))
{
}

ValueConverterBase::~ValueConverterBase() = default;

ValueConverterConcat::ValueConverterConcat(std::string suffix) : ValueConverterBase(std::move(suffix))
{
}

bool ValueConverterConcat::Convert(std::string& value)
{
    value += parameter;
    return true;
}

ValueConverterReduce::ValueConverterReduce() : ValueConverterBase(std::string())
{
}

bool ValueConverterReduce::Convert(std::string& value)
{
    try {
        Core::Rational ratio(0, 1);
        if (!Core::RatioFromString(value, ratio))
            return false;
        value = ratio.denominator() == 1 ? std::to_string(ratio.numerator()) : Core::StringFromRatio(ratio);
        return true;
    } catch (...) {
        // A zero denominator among them: such a value has no reduced form.
        return false;
    }
}

ValueConverterRatioToDecimal::ValueConverterRatioToDecimal(int digits)
    : ValueConverterBase(std::string()), digits(digits)
{
}

namespace {

/// The ratio of `text`, reading a zero denominator as 1 ("28/0" is 28): the
/// ratio reader refuses such a value, which some cameras write.
bool RatioOrNumerator(const std::string& text, Core::Rational& ratio)
{
    try {
        return Core::RatioFromString(text, ratio);
    } catch (const boost::bad_rational&) {
        return Core::RatioFromString(text.substr(0, text.find('/')), ratio);
    }
}

} // namespace

bool ValueConverterRatioToDecimal::Convert(std::string& value)
{
    try {
        Core::Rational ratio(0, 1);
        if (!RatioOrNumerator(value, ratio))
            return false;
        std::ostringstream stream;
        stream.imbue(std::locale(std::cout.getloc(), new PunctFacet<char>('.')));
        stream.unsetf(std::ios_base::scientific);
        stream.setf(std::ios_base::fixed);
        stream.precision(digits);
        stream << static_cast<double>(ratio.numerator()) / static_cast<double>(ratio.denominator());
        value = stream.str();
        return true;
    } catch (...) {
        return false;
    }
}

ValueConverterReplace::ValueConverterReplace(std::string table) : ValueConverterBase(std::move(table))
{
}

bool ValueConverterReplace::Convert(std::string& value)
{
    const ValueTables& tables = GetValueTables();
    const auto table = tables.find(parameter);
    if (table == tables.end())
        return false;
    int code = 0;
    try {
        code = std::stoi(value);
    } catch (...) {
        return false;
    }
    const auto text = table->second.find(code);
    if (text == table->second.end())
        return false;
    value = Util::QStringToUtf8(text->second);
    return true;
}

} // namespace Orvane::Glimmora::ItemLoc
