#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaPropertyTable.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaPropertyAbstract.h"

#include <stdexcept>
#include <utility>

namespace Orvane::Reflection {

MetaPropertyTable::MetaPropertyTable() = default;
MetaPropertyTable::~MetaPropertyTable() = default;

void MetaPropertyTable::Add(std::shared_ptr<const MetaPropertyAbstract> property)
{
    const std::string name = property->GetName();
    m_properties.try_emplace(name, std::move(property));
}

const MetaPropertyAbstract& MetaPropertyTable::Find(const std::string& name) const
{
    const auto it = m_properties.find(name);
    if (it == m_properties.end())
        throw std::invalid_argument("Invalid property");
    return *it->second;
}

std::vector<std::string> MetaPropertyTable::Names() const
{
    std::vector<std::string> names;
    names.reserve(m_properties.size());
    for (const auto& entry : m_properties)
        names.push_back(entry.first);
    return names;
}

int MetaPropertyTable::Type(const std::string& name) const
{
    const auto it = m_properties.find(name);
    return static_cast<int>(it == m_properties.end() ? PropertyType::None : it->second->GetType());
}

} // namespace Orvane::Reflection
