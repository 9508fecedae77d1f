#pragma once

#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"
#include "ParamCore/PixFmt.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylFilesystem/ioPath.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoCore {

/// A frame the editor makes up instead of loading one: its pixel format,
/// size, colour, the name of the settings that made it and a file. The pixel
/// aspect ratio is not stored: a frame read back is 1:1. The file name is
/// only text here: whoever opens it confines it.
class GLIMMORAPHOTOCORE_EXPORT CustomFrameSettings : public virtual IRefCountable,
                                                     public virtual PhotoUtil::ISerializable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Pixel format 3, a zero frame, opaque black.
    CustomFrameSettings();
    CustomFrameSettings(PixFmt pixFmt, const Conf::FrameInfo& frameInfo, const Proc::Color& color,
                        const std::string& settingsName, const std::string& fileName);
    CustomFrameSettings(const CustomFrameSettings& other);
    CustomFrameSettings& operator=(const CustomFrameSettings& other);
    ~CustomFrameSettings() override;

    boost::intrusive_ptr<CustomFrameSettings> Clone() const;

    PixFmt GetPixFmt() const { return m_pixFmt; }
    void SetPixFmt(PixFmt pixFmt) { m_pixFmt = pixFmt; }
    const Conf::FrameInfo& GetFrameInfo() const { return m_frameInfo; }
    void SetFrameInfo(const Conf::FrameInfo& frameInfo) { m_frameInfo = frameInfo; }
    const Proc::Color& GetColor() const { return m_color; }
    void SetColor(const Proc::Color& color) { m_color = color; }
    const std::string& GetSettingsName() const { return m_settingsName; }
    void SetSettingsName(const std::string& name) { m_settingsName = name; }
    const ioPath& GetFileName() const { return m_fileName; }
    void SetFileName(const ioPath& fileName) { m_fileName = fileName; }

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its field; the frame always becomes 1:1.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    RefCountImpl m_refCount;
    PixFmt m_pixFmt = static_cast<PixFmt>(3);
    Conf::FrameInfo m_frameInfo;
    Proc::Color m_color = Proc::Color(0, 0, 0, 255);
    std::string m_settingsName;
    ioPath m_fileName;
};

} // namespace Orvane::PhotoCore
