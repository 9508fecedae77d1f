#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaPropertyAbstract.h"

namespace Orvane::Reflection {

MetaPropertyAbstract::MetaPropertyAbstract(const std::string& name, PropertyType type) : m_name(name), m_type(type)
{
}

MetaPropertyAbstract::~MetaPropertyAbstract() = default;

} // namespace Orvane::Reflection
