#pragma once

#include "GlimmoraUtilExport.h"
#include "Tracking/IDataFiller.h"

#include <functional>
#include <string>

namespace Orvane::Tracking::Fillers {

/// Writes "APP_LANGUAGE": what the function answers at the time of filling,
/// so that an event built after a language switch carries the new language.
/// An empty function writes nothing.
class GLIMMORAUTIL_EXPORT AppLanguageFiller : public IDataFiller
{
public:
    static const char* const KEY;

    explicit AppLanguageFiller(std::function<std::string()> language);
    ~AppLanguageFiller() override;

    void appendParams(std::map<std::string, std::string>& parameters) override;

private:
    std::function<std::string()> language;
};

} // namespace Orvane::Tracking::Fillers
