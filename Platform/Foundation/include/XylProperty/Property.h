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

namespace Detail {
class PropertyTreeBuilder;
} // namespace Detail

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
/// Copying and freeing take no recursion: a tree of any depth that can be
/// built can be copied and freed.
class XYLFOUNDATION_EXPORT Property
{
    struct Block;
    struct Children;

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
        reference operator*() const { return *m_node; }
        pointer operator->() const { return m_node; }
        const_iterator& operator++()
        {
            if (++m_node == m_end)
                Enter(m_block->next);
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator& other) const { return m_node == other.m_node; }
        bool operator!=(const const_iterator& other) const { return m_node != other.m_node; }

    private:
        friend class Property;
        explicit const_iterator(const Block* block) { Enter(block); }
        void Enter(const Block* block);

        const Block* m_block = nullptr;
        const Property* m_node = nullptr;
        const Property* m_end = nullptr;
    };

    explicit Property(std::string name = std::string());
    Property(const Property& other);
    Property(Property&& other) noexcept;
    Property& operator=(const Property& other);
    Property& operator=(Property&& other) noexcept;
    ~Property();

    const std::string& Name() const { return m_name; }
    PropertyTypes Type() const
    {
        // The alternatives of Value are declared in the order of PropertyTypes.
        return static_cast<PropertyTypes>(m_value.index());
    }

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
    /// Makes room for that many more children at once: the next that many
    /// added children share one allocation.
    void Reserve(uint64_t count);
    uint64_t Count() const;
    const_iterator begin() const;
    const_iterator end() const { return const_iterator(); }
    /// Removes every child and the value.
    void Clear();

    /// The node's own value. Setting a value removes the children.
    void SetValue(const std::string& value);
    void SetValue(std::string&& value);
    void SetValue(const char* value);
    void SetValue(double value);
    void SetValue(bool value);
    void SetValue(int value);
    void SetValue(int64_t value);
    void SetValue(const Rational& value);

    /// The stored string; throws Core::WrongTypeIsRequested for another kind.
    const std::string& GetString() const;

private:
    template <typename T>
    friend T GetValue(const Property& node);
    // The JSON reader makes each node in place.
    friend class Detail::PropertyTreeBuilder;
    typedef std::variant<std::monostate, std::string, double, int64_t, bool, Rational> Value;
    typedef std::unordered_map<std::string, Property*> Index;

    // Children are placed in blocks of several nodes, so that a node with n
    // children costs a few allocations instead of n, one when its count is
    // known ahead. A block never moves: children keep their addresses while
    // more are added.
    struct Block
    {
        Block* next;
        void* allocation; // freed once the block's nodes are destroyed
        size_t capacity;
        size_t used;

        Property* Items() { return reinterpret_cast<Property*>(this + 1); }
        const Property* Items() const { return reinterpret_cast<const Property*>(this + 1); }
    };
    // Sits in the allocation of the first block, before it.
    struct Children
    {
        uint64_t count;
        Block* first;
        Block* last; // receives the next child
        // Key index of the named children, built once a node has many of
        // them so that reading a large JSON object stays linear.
        std::unique_ptr<Index> index;
    };

    Property* FindChild(const std::string& key) const;
    // The child of that key emptied, or a new one; an empty key always adds.
    Property& ChildForValue(std::string key);
    void RebuildIndex();
    Property* Child(uint64_t index) const;
    // A new child at the end, without looking for its key.
    Property& Append(Property&& node);
    Property& Append(std::string&& name);
    // Room for the next child, then its bookkeeping once it is placed there.
    Property* NewSlot();
    Property& Placed(Property* slot);
    void AddBlock(size_t capacity);
    // Frees every child and block without recursion.
    void FreeChildren() noexcept;
    void CopyChildren(const Property& other);

    std::string m_name;
    Value m_value;
    Children* m_children = nullptr; // null: no children
};

inline void Property::const_iterator::Enter(const Block* block)
{
    while (block && block->used == 0)
        block = block->next;
    m_block = block;
    m_node = block ? block->Items() : nullptr;
    m_end = block ? m_node + block->used : nullptr;
}

inline uint64_t Property::Count() const
{
    return m_children ? m_children->count : 0;
}

inline Property::const_iterator Property::begin() const
{
    return const_iterator(m_children ? m_children->first : nullptr);
}

/// The stored value of a node as T: std::string, double, bool, int64_t, int,
/// or Rational. Numbers convert where nothing is lost (an integer reads as a
/// double or as a rational, an integral double as an integer); any other kind
/// throws Core::WrongTypeIsRequested.
template <typename T>
T GetValue(const Property& node);

template <>
XYLFOUNDATION_EXPORT std::string GetValue<std::string>(const Property& node);
template <>
XYLFOUNDATION_EXPORT double GetValue<double>(const Property& node);
template <>
XYLFOUNDATION_EXPORT bool GetValue<bool>(const Property& node);
template <>
XYLFOUNDATION_EXPORT int64_t GetValue<int64_t>(const Property& node);
template <>
XYLFOUNDATION_EXPORT int GetValue<int>(const Property& node);
template <>
XYLFOUNDATION_EXPORT Rational GetValue<Rational>(const Property& node);

} // namespace Orvane::Core
