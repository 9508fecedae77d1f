#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerWrapper.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>

namespace Orvane::PhotoUtil {

/// A serializer over JSON text in a std::string.
///
/// @code
/// std::string text;
/// {
///     boost::intrusive_ptr<PhotoUtil::ISerializer> s = PhotoUtil::SerializerString::Create(text);
///     preset.Serialize(s);
/// } // text now holds the JSON
/// const std::string& stored = text;
/// PhotoUtil::SerializerString::Create(stored)->Get("intensity", 1.0);
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT SerializerString final : public SerializerWrapper
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Reads the string when it is not empty. When the last reference is
    /// released and the string is empty at that moment, the tree is written
    /// into it; a non-empty string is never changed. The string must outlive
    /// the serializer. Malformed text leaves Create as Core::JsonException.
    static boost::intrusive_ptr<ISerializer> Create(std::string& text);
    /// Always reads the string, even an empty one, and never writes anything back.
    static boost::intrusive_ptr<ISerializer> Create(const std::string& text);

private:
    struct Impl;

    explicit SerializerString(std::unique_ptr<Impl> impl);
    ~SerializerString() override;

    /// Writes the tree into the target; logs instead of throwing.
    void WriteTarget() noexcept;

    RefCountImpl m_refCount;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::PhotoUtil
