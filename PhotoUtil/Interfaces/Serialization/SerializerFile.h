#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerWrapper.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Orvane {
class ioPath;
}

namespace Orvane::PhotoUtil {

/// A serializer over a JSON file. In Read mode the file is read at creation
/// and never written; in Write mode nothing is read and the file is created or
/// replaced when the last reference is released, never before.
///
/// The release cannot report a failed write to its caller: the failure is
/// logged and the file on disk stays as it was (the text is written beside the
/// target and renamed over it only when complete).
/// @code
/// {
///     boost::intrusive_ptr<PhotoUtil::ISerializer> s =
///         PhotoUtil::SerializerFile::Create(path, PhotoUtil::SerializerFile::Write);
///     s->Set("schemaVersion", 0);
///     record.Serialize(s);
/// } // the file is written here
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT SerializerFile final : public SerializerWrapper
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Any other value reads nothing and writes nothing; the fixed underlying
    /// type keeps such a value well defined.
    enum CreateMode : int
    {
        Read = 0,
        Write = 1,
    };

    /// Reading failures (a missing or unreadable file, malformed text) leave
    /// Create as the exceptions of the stream and tree libraries.
    static boost::intrusive_ptr<ISerializer> Create(const ioPath& path, CreateMode mode);

private:
    struct Impl;

    explicit SerializerFile(std::unique_ptr<Impl> impl);
    ~SerializerFile() override;

    /// Writes the tree to the file; logs instead of throwing.
    void WriteFile() noexcept;

    RefCountImpl m_refCount;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::PhotoUtil
