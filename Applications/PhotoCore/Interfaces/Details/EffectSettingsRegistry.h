#pragma once

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <string>

namespace Orvane::PhotoCore {

class IEffectSettings;

/// The creators of the effect-settings classes by class id (the parameter
/// class's CLASS_ID), built when the library loads and only read afterwards.
/// Each creator makes a new object with default parameters.
typedef std::map<std::string, std::function<boost::intrusive_ptr<IEffectSettings>()>> EffectSettingsRegistry;

const EffectSettingsRegistry& GetEffectSettingsRegistry();

} // namespace Orvane::PhotoCore
