#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylFilesystem/ioPath.h"
#include "XylPointer/IRefCountable.h"

#include <string>

namespace Orvane::PhotoCore {

/// The file the image frame comes from, stored under "keyFileName" as UTF-8
/// text. The path is only text here: whoever opens it confines it.
class GLIMMORAPHOTOCORE_EXPORT GeneralFrameSettings : public virtual IRefCountable,
                                                      public virtual PhotoUtil::ISerializable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    GeneralFrameSettings();
    explicit GeneralFrameSettings(const std::string& fileName);
    GeneralFrameSettings(const GeneralFrameSettings& other);
    GeneralFrameSettings& operator=(const GeneralFrameSettings& other);
    ~GeneralFrameSettings() override;

    const ioPath& GetFileName() const { return m_fileName; }
    void SetFileName(const ioPath& fileName) { m_fileName = fileName; }

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps the path.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    RefCountImpl m_refCount;
    ioPath m_fileName;
};

} // namespace Orvane::PhotoCore
