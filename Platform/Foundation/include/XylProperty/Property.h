#pragma once

#include "XylFoundationExport.h"
#include "XylProperty/PropertyTypes.h"

#include <boost/rational.hpp>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Orvane::Core {

typedef boost::rational<int64_t> Rational;

/// A node of a property tree: a name and either a typed value or an ordered
/// list of children.
///
/// @code
/// Core::Property root("data");
/// root.SetChild("quality", 0.9);
/// Core::Property& list = root.SetChild("items");
/// list.Add(Core::Property(""));          // an unnamed element
/// double q = Core::GetValue<double>(root["quality"]);
/// @endcode
///
/// Children live at stable addresses: a reference to a child stays valid while
/// siblings are added after it. A key is held once: setting a key that exists
/// replaces that child in place (its position is kept). Unnamed children (list
/// elements) are never merged. An int is stored as a 64-bit integer. Const
/// operations change nothing, so several threads may read one tree at once.
class XYLFOUNDATION_EXPORT Property
{
public:
    class const_iterator
    {
    public:
        typedef std::forward_iterator_tag iterator_category;
        typedef Property value_type;
        typedef std::ptrdiff_t difference_type;
        typedef const Property* pointer;
        typedef const Property& reference;

        const_iterator() = default;
        reference operator*() const { return **m_it; }
        pointer operator->() const { return m_it->get(); }
        const_iterator& operator++() { ++m_it; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++m_it; return old; }
        bool operator==(const const_iterator& other) const { return m_it == other.m_it; }
        bool operator!=(const const_iterator& other) const { return m_it != other.m_it; }

    private:
        friend class Property;
        typedef std::vector<std::unique_ptr<Property>>::const_iterator Base;
        explicit const_iterator(Base it) : m_it(it) {}
        Base m_it;
    };

    explicit Property(const std::string& name = std::string());
    Property(const Property& other);
    Property(Property&& other) noexcept;
    Property& operator=(const Property& other);
    Property& operator=(Property&& other) noexcept;
    ~Property();

    const std::string& Name() const { return m_name; }
    PropertyTypes Type() const;

    bool ChildExists(const std::string& key) const;
    /// The child of that name; throws Core::PropertyException when absent.
    const Property& operator[](const std::string& key) const;
    Property& operator[](const std::string& key);
    /// The child at a position; throws std::out_of_range past the end.
    const Property& operator[](uint64_t index) const;
    Property& operator[](uint64_t index);

    /// The child of that name, created empty when absent.
    Property& SetChild(const std::string& key);
    /// Stores a value under the key, creating or replacing the child.
    Property& SetChild(const std::string& key, const std::string& value);
    Property& SetChild(const std::string& key, const char* value);
    Property& SetChild(const std::string& key, double value);
    Property& SetChild(const std::string& key, bool value);
    Property& SetChild(const std::string& key, int value);
    Property& SetChild(const std::string& key, int64_t value);
    Property& SetChild(const std::string& key, const Rational& value);

    /// Appends a node as the last child; returns the appended child. A named
    /// node whose key exists replaces that child in place instead (one child
    /// per key). Adding a child removes the node's value.
    Property& Add(Property&& node);
    uint64_t Count() const { return m_children.size(); }
    const_iterator begin() const { return const_iterator(m_children.begin()); }
    const_iterator end() const { return const_iterator(m_children.end()); }
    /// Removes every child and the value.
    void Clear();

    /// The node's own value. Setting a value removes the children.
    void SetValue(const std::string& value);
    void SetValue(const char* value);
    void SetValue(double value);
    void SetValue(bool value);
    void SetValue(int value);
    void SetValue(int64_t value);
    void SetValue(const Rational& value);

    /// The stored string; throws Core::WrongTypeIsRequested for another kind.
    const std::string& GetString() const;

private:
    template <typename T> friend T GetValue(const Property& node);
    typedef std::variant<std::monostate, std::string, double, int64_t, bool, Rational> Value;

    Property* FindChild(const std::string& key) const;
    Property& ChildForValue(const std::string& key);
    void RebuildIndex() const;

    std::string m_name;
    Value m_value;
    std::vector<std::unique_ptr<Property>> m_children;
    // Key index of the named children, built once a node has many of them so
    // that reading a large JSON object stays linear.
    mutable std::unique_ptr<std::unordered_map<std::string, Property*>> m_index;
};

/// The stored value of a node as T: std::string, double, bool, int64_t, int,
/// or Rational. Numbers convert where nothing is lost (an integer reads as a
/// double or as a rational, an integral double as an integer); any other kind
/// throws Core::WrongTypeIsRequested.
template <typename T> T GetValue(const Property& node);

template <> XYLFOUNDATION_EXPORT std::string GetValue<std::string>(const Property& node);
template <> XYLFOUNDATION_EXPORT double GetValue<double>(const Property& node);
template <> XYLFOUNDATION_EXPORT bool GetValue<bool>(const Property& node);
template <> XYLFOUNDATION_EXPORT int64_t GetValue<int64_t>(const Property& node);
template <> XYLFOUNDATION_EXPORT int GetValue<int>(const Property& node);
template <> XYLFOUNDATION_EXPORT Rational GetValue<Rational>(const Property& node);

} // namespace Orvane::Core
