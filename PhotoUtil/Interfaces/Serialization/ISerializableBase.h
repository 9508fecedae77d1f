#pragma once

#include "GlimmoraPhotoUtilIntExport.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoUtil {

class ISerializer;

/// Something that writes itself into, and reads itself back from, a serializer.
///
/// @code
/// class Margin : public PhotoUtil::ISerializable {
/// public:
///     static const std::string& ClassId();
///     const std::string& GetClassId() const override { return ClassId(); }
///     void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& s) const override
///     { s->Set("left", m_left); }
///     void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& s) override
///     { m_left = s->Get("left", 0); }
/// private:
///     int m_left = 0;
/// };
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT ISerializableBase
{
public:
    ISerializableBase() = default;
    ISerializableBase(const ISerializableBase&) = default;
    ISerializableBase& operator=(const ISerializableBase&) = default;

    /// The id under which objects of the class are stored; the same string for
    /// every object of the class, valid as long as the class exists. Readers
    /// that must create an object before filling it look its creator up by it.
    virtual const std::string& GetClassId() const = 0;
    /// Writes the object's state.
    virtual void Serialize(const boost::intrusive_ptr<ISerializer>& serializer) const = 0;
    /// Reads the state back; absent keys arrive as the defaults the class passes.
    virtual void Deserialize(const boost::intrusive_ptr<const ISerializer>& serializer) = 0;

protected:
    virtual ~ISerializableBase();
};

} // namespace Orvane::PhotoUtil
