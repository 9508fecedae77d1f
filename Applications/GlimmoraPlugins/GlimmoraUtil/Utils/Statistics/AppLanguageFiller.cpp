#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/AppLanguageFiller.h"

namespace Orvane::Tracking::Fillers {

const char* const AppLanguageFiller::KEY = "APP_LANGUAGE";

AppLanguageFiller::AppLanguageFiller(std::function<std::string()> language) : language(std::move(language))
{
}

AppLanguageFiller::~AppLanguageFiller() = default;

void AppLanguageFiller::appendParams(std::map<std::string, std::string>& parameters)
{
    if (language)
        parameters[KEY] = language();
}

} // namespace Orvane::Tracking::Fillers
