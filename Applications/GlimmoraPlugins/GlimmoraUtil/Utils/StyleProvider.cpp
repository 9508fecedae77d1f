#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/StyleProvider.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/StyleProviderTable.h"

namespace Orvane::Glimmora {

QVariant StyleProvider::Option(const std::string& name)
{
    // The library's table is filled at load; this copy is made once, on the
    // first call from any thread, and only read afterwards.
    static const std::map<std::string, QVariant> s_options = StyleProviderTable::s_options;
    const auto found = s_options.find(name);
    return found == s_options.end() ? QVariant() : found->second;
}

} // namespace Orvane::Glimmora
