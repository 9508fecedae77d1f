#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Reflection {

class MetaPropertyAbstract;

/// The properties of one meta class by name, in byte order of the names: the
/// part of every MetaClass that does not depend on its parameter class.
class GLIMMORAPHOTOCORE_EXPORT MetaPropertyTable
{
public:
    MetaPropertyTable();
    ~MetaPropertyTable();

    /// Files the property under its name unless the name is taken: the first
    /// property of a name stays.
    void Add(std::shared_ptr<const MetaPropertyAbstract> property);
    /// Throws std::invalid_argument "Invalid property" for a name not held.
    const MetaPropertyAbstract& Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    /// The property's PropertyType code, PropertyType::None for a name not held.
    int Type(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const MetaPropertyAbstract>> m_properties;
};

} // namespace Orvane::Reflection
