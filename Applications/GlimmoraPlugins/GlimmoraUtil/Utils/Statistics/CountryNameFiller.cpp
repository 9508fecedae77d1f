#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/CountryNameFiller.h"

#include "ZQtUtil/StringConversion.h"

#include <QLocale>

namespace Orvane::Tracking::Fillers {

const char* const CountryNameFiller::KEY = "COUNTRY_NAME";

CountryNameFiller::CountryNameFiller() = default;

CountryNameFiller::~CountryNameFiller() = default;

void CountryNameFiller::appendParams(std::map<std::string, std::string>& parameters)
{
    parameters[KEY] = Util::QStringToUtf8(QLocale::countryToString(QLocale::system().country()));
}

} // namespace Orvane::Tracking::Fillers
