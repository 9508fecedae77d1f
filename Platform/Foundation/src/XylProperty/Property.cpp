#include "XylProperty/Property.h"

#include "XylException/Exception.h"
#include "XylIO/PropertyException.h"
#include "XylIO/WrongTypeIsRequested.h"

#include <boost/throw_exception.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace Orvane::Core {

namespace {

// Below this many children a linear scan beats building a hash index.
constexpr size_t kIndexThreshold = 32;

const char* KindName(int kind)
{
    switch (kind) {
    case PT_NONE: return "none";
    case PT_STRING: return "string";
    case PT_DOUBLE: return "double";
    case PT_INT64: return "int64";
    case PT_BOOL: return "bool";
    case PT_RATIONAL: return "rational";
    }
    return "unknown";
}

[[noreturn]] void ThrowWrongType(const Property& node, PropertyTypes requested)
{
    boost::throw_exception(WrongTypeIsRequested()
                           << TagDescription("Property '" + node.Name() + "' holds a " + KindName(node.Type())
                                             + " value, not a " + KindName(requested) + " value")
                           << PropertyException::TagPropertyName(node.Name())
                           << PropertyException::TagPropertyType(static_cast<int>(node.Type()))
                           << PropertyException::TagRequestedType(static_cast<int>(requested))
                           << TagCallStack(GetCallStack()));
}

// An integral double in the range of T, converted; nothing otherwise.
template <typename T> bool IntegralDouble(double value, T& out)
{
    if (!std::isfinite(value) || std::trunc(value) != value)
        return false;
    // 2^63 itself is not representable as int64_t; compare against the
    // power of two, which is exact as a double.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (value < -limit || value >= limit)
        return false;
    out = static_cast<T>(value);
    return true;
}

} // namespace

Property::Property(const std::string& name) : m_name(name) {}

Property::Property(const Property& other) : m_name(other.m_name), m_value(other.m_value)
{
    m_children.reserve(other.m_children.size());
    for (const auto& child : other.m_children)
        m_children.push_back(std::make_unique<Property>(*child));
    if (m_children.size() >= kIndexThreshold)
        RebuildIndex();
}

Property::Property(Property&& other) noexcept
    : m_name(std::move(other.m_name)),
      m_value(std::move(other.m_value)),
      m_children(std::move(other.m_children)),
      m_index(std::move(other.m_index))
{
    other.m_value = std::monostate();
    other.m_children.clear();
}

Property& Property::operator=(const Property& other)
{
    if (this != &other) {
        // Copy first: `other` may live inside this node's subtree.
        Property copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Property& Property::operator=(Property&& other) noexcept
{
    if (this != &other) {
        // `other` may be a descendant of this node: take its content before
        // this node's old children (and with them `other`) are destroyed.
        std::string name = std::move(other.m_name);
        Value value = std::move(other.m_value);
        std::vector<std::unique_ptr<Property>> children = std::move(other.m_children);
        std::unique_ptr<std::unordered_map<std::string, Property*>> index = std::move(other.m_index);
        other.m_value = std::monostate();
        other.m_children.clear();

        std::vector<std::unique_ptr<Property>> old = std::move(m_children);
        m_name = std::move(name);
        m_value = std::move(value);
        m_children = std::move(children);
        m_index = std::move(index);
        old.clear();
    }
    return *this;
}

Property::~Property() = default;

PropertyTypes Property::Type() const
{
    // The alternatives of Value are declared in the order of PropertyTypes.
    static_assert(std::is_same_v<std::variant_alternative_t<PT_STRING, Value>, std::string>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_DOUBLE, Value>, double>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_INT64, Value>, int64_t>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_BOOL, Value>, bool>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_RATIONAL, Value>, Rational>);
    return static_cast<PropertyTypes>(m_value.index());
}

Property* Property::FindChild(const std::string& key) const
{
    if (key.empty())
        return nullptr; // unnamed children are list elements, never found by key
    // Lookups never change the node, so that threads may read one tree at once.
    if (m_index) {
        const auto it = m_index->find(key);
        if (it == m_index->end())
            return nullptr;
        if (it->second->m_name == key)
            return it->second;
        // A child was renamed by assignment after it was indexed.
    }
    for (const auto& child : m_children)
        if (child->m_name == key)
            return child.get();
    return nullptr;
}

void Property::RebuildIndex() const
{
    auto index = std::make_unique<std::unordered_map<std::string, Property*>>();
    index->reserve(m_children.size());
    for (const auto& child : m_children)
        if (!child->m_name.empty())
            index->emplace(child->m_name, child.get()); // the first of a name wins, as in the scan
    m_index = std::move(index);
}

bool Property::ChildExists(const std::string& key) const
{
    return FindChild(key) != nullptr;
}

const Property& Property::operator[](const std::string& key) const
{
    if (Property* child = FindChild(key))
        return *child;
    boost::throw_exception(PropertyException() << TagDescription("No property '" + key + "' under '" + m_name + "'")
                                               << PropertyException::TagPropertyName(key)
                                               << TagCallStack(GetCallStack()));
}

Property& Property::operator[](const std::string& key)
{
    return const_cast<Property&>(static_cast<const Property&>(*this)[key]);
}

const Property& Property::operator[](uint64_t index) const
{
    if (index >= m_children.size())
        boost::throw_exception(std::out_of_range("Property '" + m_name + "': child index " + std::to_string(index)
                                                 + " is not below the count " + std::to_string(m_children.size())));
    return *m_children[index];
}

Property& Property::operator[](uint64_t index)
{
    return const_cast<Property&>(static_cast<const Property&>(*this)[index]);
}

Property& Property::SetChild(const std::string& key)
{
    if (Property* child = FindChild(key))
        return *child;
    return Add(Property(key));
}

Property& Property::ChildForValue(const std::string& key)
{
    if (Property* child = FindChild(key)) {
        child->Clear();
        return *child;
    }
    return Add(Property(key));
}

Property& Property::SetChild(const std::string& key, const std::string& value)
{
    Property& child = ChildForValue(key);
    child.SetValue(value);
    return child;
}

Property& Property::SetChild(const std::string& key, const char* value)
{
    Property& child = ChildForValue(key);
    child.SetValue(value);
    return child;
}

Property& Property::SetChild(const std::string& key, double value)
{
    Property& child = ChildForValue(key);
    child.SetValue(value);
    return child;
}

Property& Property::SetChild(const std::string& key, bool value)
{
    Property& child = ChildForValue(key);
    child.SetValue(value);
    return child;
}

Property& Property::SetChild(const std::string& key, int value)
{
    Property& child = ChildForValue(key);
    child.SetValue(value);
    return child;
}

Property& Property::SetChild(const std::string& key, int64_t value)
{
    Property& child = ChildForValue(key);
    child.SetValue(value);
    return child;
}

Property& Property::SetChild(const std::string& key, const Rational& value)
{
    Property& child = ChildForValue(key);
    child.SetValue(value);
    return child;
}

Property& Property::Add(Property&& node)
{
    // A node holds either a value or children.
    m_value = std::monostate();
    if (Property* existing = FindChild(node.m_name)) {
        *existing = std::move(node);
        return *existing;
    }
    m_children.push_back(std::make_unique<Property>(std::move(node)));
    Property* added = m_children.back().get();
    if (m_index) {
        if (!added->m_name.empty())
            m_index->emplace(added->m_name, added);
    } else if (m_children.size() >= kIndexThreshold) {
        RebuildIndex();
    }
    return *added;
}

void Property::Clear()
{
    m_value = std::monostate();
    m_index.reset();
    // Detach before destroying so that a throwing or re-entrant destructor
    // never sees a half-cleared vector.
    std::vector<std::unique_ptr<Property>> old = std::move(m_children);
    m_children.clear();
}

void Property::SetValue(const std::string& value)
{
    Clear();
    m_value = value;
}

void Property::SetValue(const char* value)
{
    Clear();
    m_value = std::string(value ? value : "");
}

void Property::SetValue(double value)
{
    Clear();
    m_value = value;
}

void Property::SetValue(bool value)
{
    Clear();
    m_value = value;
}

void Property::SetValue(int value)
{
    Clear();
    m_value = static_cast<int64_t>(value);
}

void Property::SetValue(int64_t value)
{
    Clear();
    m_value = value;
}

void Property::SetValue(const Rational& value)
{
    Clear();
    m_value = value;
}

const std::string& Property::GetString() const
{
    if (const auto* text = std::get_if<std::string>(&m_value))
        return *text;
    ThrowWrongType(*this, PT_STRING);
}

template <> std::string GetValue<std::string>(const Property& node)
{
    return node.GetString();
}

template <> double GetValue<double>(const Property& node)
{
    if (const auto* value = std::get_if<double>(&node.m_value))
        return *value;
    if (const auto* value = std::get_if<int64_t>(&node.m_value))
        return static_cast<double>(*value);
    ThrowWrongType(node, PT_DOUBLE);
}

template <> bool GetValue<bool>(const Property& node)
{
    if (const auto* value = std::get_if<bool>(&node.m_value))
        return *value;
    ThrowWrongType(node, PT_BOOL);
}

template <> int64_t GetValue<int64_t>(const Property& node)
{
    if (const auto* value = std::get_if<int64_t>(&node.m_value))
        return *value;
    int64_t result = 0;
    if (const auto* value = std::get_if<double>(&node.m_value); value && IntegralDouble(*value, result))
        return result;
    ThrowWrongType(node, PT_INT64);
}

template <> int GetValue<int>(const Property& node)
{
    if (const auto* value = std::get_if<int64_t>(&node.m_value);
        value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
        return static_cast<int>(*value);
    int result = 0;
    if (const auto* value = std::get_if<double>(&node.m_value); value && IntegralDouble(*value, result))
        return result;
    // There is no 32-bit kind; report the 64-bit integer as the kind asked for.
    ThrowWrongType(node, PT_INT64);
}

template <> Rational GetValue<Rational>(const Property& node)
{
    if (const auto* value = std::get_if<Rational>(&node.m_value))
        return *value;
    if (const auto* value = std::get_if<int64_t>(&node.m_value))
        return Rational(*value);
    ThrowWrongType(node, PT_RATIONAL);
}

} // namespace Orvane::Core
