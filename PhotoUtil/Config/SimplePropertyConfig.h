#pragma once

#include "GlimmoraConfigExport.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Orvane {
class ioPath;
namespace Core {
class Property;
}
} // namespace Orvane

namespace Orvane::PhotoUtil::Config {

/// A plain JSON document read whole into a property tree, without schema
/// version or resource copy: the members of its top-level object become the
/// root's children, in file order.
///
/// The file is read next to the executable when a file of the same bare name
/// lies there (and an application object exists), else from the path itself.
/// A file missing in both places is parsed as empty text, which the JSON
/// reader rejects: the constructor throws what the reader throws.
/// @code
/// PhotoUtil::Config::SimplePropertyConfig tags(ioPath("AutoTag.json"));
/// tags.Parse([](const Core::Property& tag) { return tag.Name() == "beach"; });
/// @endcode
class GLIMMORACONFIG_EXPORT SimplePropertyConfig
{
public:
    explicit SimplePropertyConfig(const ioPath& path);
    ~SimplePropertyConfig();

    SimplePropertyConfig(const SimplePropertyConfig&) = delete;
    SimplePropertyConfig& operator=(const SimplePropertyConfig&) = delete;

    /// Calls the visitor with each top-level member in file order until one
    /// call returns true; returns whether one did.
    bool Parse(const std::function<bool(const Core::Property&)>& visitor) const;

    /// The number of top-level members.
    uint64_t Count() const;

private:
    std::unique_ptr<Core::Property> m_root;
};

} // namespace Orvane::PhotoUtil::Config
