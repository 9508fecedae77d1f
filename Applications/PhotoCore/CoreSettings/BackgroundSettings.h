#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoCore {

/// The background put behind a cut-out: an image file or a colour, and an
/// optional size limit for the image. Stored under "keyBackgroundFileName" and
/// "keyBackgroundColor" (the colour's rgba() value); the size limit is a
/// run-time choice and is not stored.
/// @code
/// boost::intrusive_ptr<PhotoCore::BackgroundSettings> background(new PhotoCore::BackgroundSettings);
/// background->SetBgColor(Proc::Color::White());
/// background->SetSizeLimit(1920, 1080);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT BackgroundSettings : public virtual IRefCountable,
                                                    public virtual PhotoUtil::ISerializable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// The background image is fitted into width x height when enabled.
    struct SizeLimit
    {
        bool enabled = false;
        unsigned int width = 0;
        unsigned int height = 0;
    };

    BackgroundSettings();
    BackgroundSettings(const BackgroundSettings& other);
    BackgroundSettings& operator=(const BackgroundSettings& other);
    ~BackgroundSettings() override;

    /// A new object with every field, the size limit included.
    boost::intrusive_ptr<BackgroundSettings> Clone() const;

    /// File name and colour; the size limit takes no part.
    bool operator==(const BackgroundSettings& other) const;
    bool operator!=(const BackgroundSettings& other) const { return !(*this == other); }

    const std::string& GetBgFileName() const { return m_bgFileName; }
    void SetBgFileName(const std::string& fileName) { m_bgFileName = fileName; }
    const Proc::Color& GetBgColor() const { return m_bgColor; }
    void SetBgColor(const Proc::Color& color) { m_bgColor = color; }
    const SizeLimit& GetSizeLimit() const { return m_sizeLimit; }
    void SetSizeLimit(const SizeLimit& limit) { m_sizeLimit = limit; }
    /// Keeps both numbers; the limit is enabled only when neither is 0, since
    /// a zero side cannot hold an image.
    void SetSizeLimit(unsigned int width, unsigned int height);

    /// No file and a transparent colour.
    bool IsEmpty() const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its field; the size limit stays as it is.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    RefCountImpl m_refCount;
    std::string m_bgFileName;
    Proc::Color m_bgColor = Proc::Color::Transparent();
    SizeLimit m_sizeLimit;
};

} // namespace Orvane::PhotoCore
