#include "XylProperty/Property.h"

#include "XylException/Exception.h"
#include "XylIO/PropertyException.h"
#include "XylIO/WrongTypeIsRequested.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace Orvane::Core {

namespace {

// Below this many children a linear scan beats building a hash index.
constexpr size_t kIndexThreshold = 32;

const char* KindName(int kind)
{
    switch (kind) {
    case PT_NONE:
        return "none";
    case PT_STRING:
        return "string";
    case PT_DOUBLE:
        return "double";
    case PT_INT64:
        return "int64";
    case PT_BOOL:
        return "bool";
    case PT_RATIONAL:
        return "rational";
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
template <typename T>
bool IntegralDouble(double value, T& out)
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

Property::Property(std::string name) : m_name(std::move(name))
{
    // Type() relies on the alternatives of Value following PropertyTypes.
    static_assert(std::is_same_v<std::variant_alternative_t<PT_STRING, Value>, std::string>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_DOUBLE, Value>, double>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_INT64, Value>, int64_t>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_BOOL, Value>, bool>);
    static_assert(std::is_same_v<std::variant_alternative_t<PT_RATIONAL, Value>, Rational>);
    // An allocation holds the children's header, a block header and the nodes.
    static_assert(sizeof(Children) % alignof(Block) == 0 && sizeof(Block) % alignof(Property) == 0);
}

// Delegating: should copying the children throw, the node constructed so far
// is destroyed and frees what was copied.
Property::Property(const Property& other) : Property(other.m_name)
{
    m_value = other.m_value;
    CopyChildren(other);
}

Property::Property(Property&& other) noexcept
    : m_name(std::move(other.m_name)), m_value(std::move(other.m_value)), m_children(other.m_children)
{
    other.m_value = std::monostate();
    other.m_children = nullptr;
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
        // this node's old children (and with them `other`) are freed.
        Property taken(std::move(other));
        Clear();
        m_name = std::move(taken.m_name);
        m_value = std::move(taken.m_value);
        m_children = taken.m_children;
        taken.m_children = nullptr;
    }
    return *this;
}

Property::~Property()
{
    if (m_children)
        FreeChildren();
}

void Property::FreeChildren() noexcept
{
    // Every child hands its own blocks to this loop before it is destroyed,
    // so that a chain of any depth is freed by iteration, not recursion.
    m_children->index.reset();
    Block* pending = m_children->first;
    m_children = nullptr;
    while (pending) {
        Block* block = pending;
        pending = block->next;
        Property* items = block->Items();
        for (size_t i = 0; i < block->used; ++i) {
            Property& child = items[i];
            if (Children* children = child.m_children) {
                children->index.reset();
                children->last->next = pending;
                pending = children->first;
                child.m_children = nullptr;
            }
            child.~Property();
        }
        ::operator delete(block->allocation);
    }
}

void Property::AddBlock(size_t capacity)
{
    if (!m_children) {
        void* memory = ::operator new(sizeof(Children) + sizeof(Block) + capacity * sizeof(Property));
        Block* block = new (static_cast<Children*>(memory) + 1) Block{nullptr, memory, capacity, 0};
        m_children = new (memory) Children{0, block, block, nullptr};
        return;
    }
    void* memory = ::operator new(sizeof(Block) + capacity * sizeof(Property));
    Block* block = new (memory) Block{nullptr, memory, capacity, 0};
    m_children->last->next = block;
    m_children->last = block;
}

void Property::Reserve(uint64_t count)
{
    if (count == 0)
        return;
    if (!m_children || m_children->last->capacity - m_children->last->used < count)
        AddBlock(static_cast<size_t>(count));
}

Property* Property::NewSlot()
{
    if (!m_children || m_children->last->used == m_children->last->capacity)
        AddBlock(std::max<size_t>(4, static_cast<size_t>(Count()))); // the room doubles with each block
    return m_children->last->Items() + m_children->last->used;
}

Property& Property::Placed(Property* slot)
{
    ++m_children->last->used;
    ++m_children->count;
    // The index only saves time: should it not take the child, lookups scan.
    try {
        if (Index* index = m_children->index.get()) {
            if (!slot->m_name.empty())
                index->emplace(slot->m_name, slot);
        } else if (m_children->count >= kIndexThreshold) {
            RebuildIndex();
        }
    } catch (const std::bad_alloc&) {
        m_children->index.reset();
    }
    return *slot;
}

Property& Property::Append(Property&& node)
{
    return Placed(new (NewSlot()) Property(std::move(node)));
}

Property& Property::Append(std::string&& name)
{
    return Placed(new (NewSlot()) Property(std::move(name)));
}

Property* Property::Child(uint64_t index) const
{
    if (!m_children || index >= m_children->count)
        return nullptr;
    // Nodes read from text have all their children in one block.
    for (Block* block = m_children->first;; block = block->next) {
        if (index < block->used)
            return block->Items() + index;
        index -= block->used;
    }
}

void Property::CopyChildren(const Property& other)
{
    // Node by node through a list of its own, for the same reason as freeing.
    std::vector<std::pair<const Property*, Property*>> pending{{&other, this}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        to->Reserve(from->Count());
        for (const Property& child : *from) {
            // The keys of `from` are unique already.
            Property& copy = to->Append(std::string(child.m_name));
            copy.m_value = child.m_value;
            pending.emplace_back(&child, &copy);
        }
    }
}

Property* Property::FindChild(const std::string& key) const
{
    if (key.empty() || !m_children)
        return nullptr; // unnamed children are list elements, never found by key
    // Lookups never change the node, so that threads may read one tree at once.
    if (const Index* index = m_children->index.get()) {
        const auto it = index->find(key);
        if (it == index->end())
            return nullptr;
        if (it->second->m_name == key)
            return it->second;
        // A child was renamed by assignment after it was indexed.
    }
    for (const Property& child : *this)
        if (child.m_name == key)
            return const_cast<Property*>(&child);
    return nullptr;
}

void Property::RebuildIndex()
{
    auto index = std::make_unique<Index>();
    index->reserve(static_cast<size_t>(Count()));
    for (const Property& child : *this)
        if (!child.m_name.empty())
            index->emplace(child.m_name, const_cast<Property*>(&child)); // the first of a name wins, as in the scan
    m_children->index = std::move(index);
}

bool Property::ChildExists(const std::string& key) const
{
    return FindChild(key) != nullptr;
}

const Property& Property::operator[](const std::string& key) const
{
    if (Property* child = FindChild(key))
        return *child;
    boost::throw_exception(PropertyException()
                           << TagDescription("No property '" + key + "' under '" + m_name + "'")
                           << PropertyException::TagPropertyName(key) << TagCallStack(GetCallStack()));
}

Property& Property::operator[](const std::string& key)
{
    return const_cast<Property&>(static_cast<const Property&>(*this)[key]);
}

const Property& Property::operator[](uint64_t index) const
{
    if (const Property* child = Child(index))
        return *child;
    boost::throw_exception(std::out_of_range("Property '" + m_name + "': child index " + std::to_string(index)
                                             + " is not below the count " + std::to_string(Count())));
}

Property& Property::operator[](uint64_t index)
{
    return const_cast<Property&>(static_cast<const Property&>(*this)[index]);
}

Property& Property::SetChild(const std::string& key)
{
    if (Property* child = FindChild(key))
        return *child;
    m_value = std::monostate();
    return Append(std::string(key));
}

Property& Property::ChildForValue(std::string key)
{
    // A node holds either a value or children.
    m_value = std::monostate();
    if (Property* child = FindChild(key)) {
        child->Clear();
        return *child;
    }
    return Append(std::move(key));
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
    return Append(std::move(node));
}

void Property::Clear()
{
    m_value = std::monostate();
    if (m_children)
        FreeChildren();
}

void Property::SetValue(const std::string& value)
{
    Clear();
    m_value = value;
}

void Property::SetValue(std::string&& value)
{
    Clear();
    m_value = std::move(value);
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

template <>
std::string GetValue<std::string>(const Property& node)
{
    return node.GetString();
}

template <>
double GetValue<double>(const Property& node)
{
    if (const auto* value = std::get_if<double>(&node.m_value))
        return *value;
    if (const auto* value = std::get_if<int64_t>(&node.m_value))
        return static_cast<double>(*value);
    ThrowWrongType(node, PT_DOUBLE);
}

template <>
bool GetValue<bool>(const Property& node)
{
    if (const auto* value = std::get_if<bool>(&node.m_value))
        return *value;
    ThrowWrongType(node, PT_BOOL);
}

template <>
int64_t GetValue<int64_t>(const Property& node)
{
    if (const auto* value = std::get_if<int64_t>(&node.m_value))
        return *value;
    int64_t result = 0;
    if (const auto* value = std::get_if<double>(&node.m_value); value && IntegralDouble(*value, result))
        return result;
    ThrowWrongType(node, PT_INT64);
}

template <>
int GetValue<int>(const Property& node)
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

template <>
Rational GetValue<Rational>(const Property& node)
{
    if (const auto* value = std::get_if<Rational>(&node.m_value))
        return *value;
    if (const auto* value = std::get_if<int64_t>(&node.m_value))
        return Rational(*value);
    ThrowWrongType(node, PT_RATIONAL);
}

} // namespace Orvane::Core
