#pragma once

#include "GlimmoraUtilExport.h"

#include <locale>
#include <string>

namespace Orvane::Glimmora {

/// The classic numeric punctuation with a chosen decimal point: numbers
/// shown to the user never take the thousands separators or the decimal
/// comma of the process locale.
template <class Char>
class PunctFacet : public std::numpunct<Char>
{
public:
    explicit PunctFacet(Char decimalPoint, size_t references = 0)
        : std::numpunct<Char>(references), m_decimalPoint(decimalPoint)
    {
    }

protected:
    Char do_decimal_point() const override { return m_decimalPoint; }

private:
    Char m_decimalPoint;
};

namespace ItemLoc {

/// Turns the raw text of a metadata tag into the text a row shows. A
/// converter never throws: text it cannot read answers false, which hides
/// the row.
class GLIMMORAUTIL_EXPORT ValueConverterBase
{
public:
    explicit ValueConverterBase(std::string parameter);
    /// Rewrites `value` in place; false when it cannot be converted.
    virtual bool Convert(std::string& value) = 0;
    virtual ~ValueConverterBase();

    const std::string parameter;
};

/// Appends the parameter (a unit suffix, UTF-8).
class GLIMMORAUTIL_EXPORT ValueConverterConcat final : public ValueConverterBase
{
public:
    explicit ValueConverterConcat(std::string suffix);
    bool Convert(std::string& value) override;
};

/// A ratio in lowest terms: "10/20" -> "1/2", "300/1" -> "300".
class GLIMMORAUTIL_EXPORT ValueConverterReduce final : public ValueConverterBase
{
public:
    ValueConverterReduce();
    bool Convert(std::string& value) override;
};

/// A ratio as a decimal with a fixed number of digits and a point:
/// "28/10" -> "2.8". A zero denominator reads as 1, as some writers store one.
class GLIMMORAUTIL_EXPORT ValueConverterRatioToDecimal final : public ValueConverterBase
{
public:
    explicit ValueConverterRatioToDecimal(int digits);
    bool Convert(std::string& value) override;

    const int digits;
};

/// A numeric code as the text of the value table named by the parameter;
/// a code that table lacks is not shown.
class GLIMMORAUTIL_EXPORT ValueConverterReplace final : public ValueConverterBase
{
public:
    explicit ValueConverterReplace(std::string table);
    bool Convert(std::string& value) override;
};

} // namespace ItemLoc
} // namespace Orvane::Glimmora
