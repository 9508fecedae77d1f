#pragma once

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <string>

namespace Orvane::PhotoCore {

class ISettingsPainter;

/// The creators of the painter-settings classes by class id, built when the
/// library loads and only read afterwards.
typedef std::map<std::string, std::function<boost::intrusive_ptr<ISettingsPainter>()>> PainterSettingsRegistry;

const PainterSettingsRegistry& GetPainterSettingsRegistry();

} // namespace Orvane::PhotoCore
