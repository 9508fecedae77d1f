#pragma once

#include "GlimmoraUtilExport.h"
#include "Tracking/IDataFiller.h"

namespace Orvane::Tracking::Fillers {

/// Writes "COUNTRY_NAME": Qt's English name of the system locale's country,
/// in UTF-8.
class GLIMMORAUTIL_EXPORT CountryNameFiller : public IDataFiller
{
public:
    static const char* const KEY;

    CountryNameFiller();
    ~CountryNameFiller() override;

    void appendParams(std::map<std::string, std::string>& parameters) override;
};

} // namespace Orvane::Tracking::Fillers
