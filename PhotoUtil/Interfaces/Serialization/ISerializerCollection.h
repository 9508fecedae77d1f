#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerBase.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::PhotoUtil {

/// A list of element nodes, kept in the order they were appended. Each
/// inherited Set appends a new element that holds the one value or object
/// under the given key. Settings are not available on a collection.
class GLIMMORAPHOTOUTILINT_EXPORT ISerializerCollection : public virtual ISerializerBase
{
public:
    ISerializerCollection() = default;
    ISerializerCollection(const ISerializerCollection&) = default;
    ISerializerCollection& operator=(const ISerializerCollection&) = default;

    virtual uint64_t Count() const = 0;
    /// The element at a zero-based index; throws std::out_of_range when the
    /// index is not below Count.
    virtual boost::intrusive_ptr<ISerializer> GetItem(uint64_t index) = 0;
    virtual boost::intrusive_ptr<const ISerializer> GetItem(uint64_t index) const = 0;
    /// Appends an empty, unnamed element and returns a serializer writing into it.
    virtual boost::intrusive_ptr<ISerializer> Add() = 0;

protected:
    ~ISerializerCollection() override;
};

} // namespace Orvane::PhotoUtil
