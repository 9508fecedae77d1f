#pragma once

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <string>

namespace Orvane::PhotoCore {

class IEffectSettings;

/// Orders class ids by length first and byte by byte within one length. Every
/// stored effect is created through this map, and the ids share long prefixes
/// ("EFFECT_..."): comparing lengths first settles most steps of a lookup
/// without comparing bytes. Only lookups use the map, never its order, and an
/// id still matches only itself exactly (case matters).
struct ClassIdOrder
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        return a.size() != b.size() ? a.size() < b.size() : a.compare(b) < 0;
    }
};

/// The creators of the effect-settings classes by class id (the parameter
/// class's CLASS_ID), built when the library loads and only read afterwards.
/// Each creator makes a new object with default parameters.
typedef std::map<std::string, std::function<boost::intrusive_ptr<IEffectSettings>()>, ClassIdOrder>
    EffectSettingsRegistry;

const EffectSettingsRegistry& GetEffectSettingsRegistry();

} // namespace Orvane::PhotoCore
