#pragma once

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore {
class IEffectSettings;
}

namespace Orvane::Glimmora {

/// The lookup tables as the library loads them (defined in Stub.cpp).
struct UtilTables
{
    /// An error code and the source text of its message in the context
    /// "Exception".
    using ErrorRow = std::pair<int32_t, std::string_view>;
    static const std::vector<ErrorRow> TRANSCODING_ERRORS;
    static const std::vector<ErrorRow> CORE_ERRORS;
    static const std::vector<ErrorRow> PHOTO_EFFECT_ERRORS;
    static const std::vector<ErrorRow> NEURAL_ERRORS;

    /// Windows virtual-key code to Qt::Key, for keys whose Qt code follows
    /// the keyboard layout.
    static const std::unordered_map<uint32_t, int> NATIVE_KEYS;

    /// Effect parameters that the reflection does not reach, by (effect
    /// class id, parameter name).
    using Key = std::pair<std::string, std::string>;
    using Getter = std::function<double(const boost::intrusive_ptr<const PhotoCore::IEffectSettings>&)>;
    using Setter = std::function<void(const boost::intrusive_ptr<PhotoCore::IEffectSettings>&, double)>;
    static const std::map<Key, Getter> EFFECT_GETTERS;
    static const std::map<Key, Setter> EFFECT_SETTERS;
};

} // namespace Orvane::Glimmora
