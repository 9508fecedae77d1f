#pragma once

#include "AppFrameworkExport.h"

#include <map>
#include <string>

namespace Orvane::Tracking {

/// Writes standard parameters of the installation into the parameter list of
/// a usage event. A key the list already holds takes the filler's value.
/// @code
/// Tracking::Fillers::WorkStationFeaturesFiller filler;
/// filler.appendParams(parameters);
/// @endcode
class APPFRAMEWORK_EXPORT IDataFiller
{
public:
    IDataFiller();
    IDataFiller(const IDataFiller&) = delete;
    IDataFiller& operator=(const IDataFiller&) = delete;
    virtual ~IDataFiller();

    virtual void appendParams(std::map<std::string, std::string>& parameters) = 0;
};

} // namespace Orvane::Tracking
