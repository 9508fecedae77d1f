#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::PhotoUtil {

/// The save options of one output format: reference counted, serialisable
/// under its class id, comparable and clonable.
///
/// Prototypes shared through the format table are never changed: clone first.
/// @code
/// boost::intrusive_ptr<IFormatSettings> jpeg =
///     IFormatSettings::CreateFormatSettings(JpegFormatSettings::CLASS_ID);
/// jpeg->SetDefaultValue(FormatHelper::FORMAT_JPEG); // the remembered quality
/// jpeg->UpdateFormatCodec(codec);                 // before the encoder opens
/// @endcode
class GLIMMORAPHOTOUTILINT_EXPORT IFormatSettings : public virtual IRefCountable, public virtual ISerializableBase
{
public:
    /// Key under which users store a list of settings (a collection).
    inline static const std::string FORMAT_SETTINGS{"FormatSettingsCollection"};
    /// Key of the child of each list element that holds the settings object.
    inline static const std::string FORMAT_SETTING{"FormatSetting"};

    IFormatSettings();
    IFormatSettings(const IFormatSettings&);
    IFormatSettings(IFormatSettings&&) noexcept;
    IFormatSettings& operator=(const IFormatSettings&);
    IFormatSettings& operator=(IFormatSettings&&) noexcept;
    ~IFormatSettings() override;

    /// Writes the settings into the description of the codec that will write
    /// the file; the pointer must be set.
    virtual void UpdateFormatCodec(boost::intrusive_ptr<Conf::IFormatCodecVideo>& codec) const = 0;
    /// Loads the value remembered in the application settings for the format;
    /// keeps the current value when nothing is remembered (or when there is no
    /// application settings manager).
    virtual void SetDefaultValue(const std::string& formatName) = 0;
    /// Takes over the values of another settings object where they apply;
    /// returns whether it did. This version changes nothing.
    virtual bool CopyFromReplacement(const boost::intrusive_ptr<IFormatSettings>& other);
    /// A new object of the same class with the same values.
    virtual boost::intrusive_ptr<IFormatSettings> Clone() const = 0;
    /// Same class id and same value.
    virtual bool operator==(const IFormatSettings& other) const = 0;
    /// A strict order over all settings objects: by class id (byte-wise), then
    /// by value.
    virtual bool operator<(const IFormatSettings& other) const = 0;

    bool operator!=(const IFormatSettings& other) const;

    /// A new object of the class in its default state; throws
    /// PhotoUtil::PhotoUtilException "Unknown Format Setting type (<id>)!" for
    /// an unknown (case-sensitive) class id.
    static boost::intrusive_ptr<IFormatSettings> CreateFormatSettings(const std::string& classId);
    /// The clones of every element, in order; every element must be set.
    static std::vector<boost::intrusive_ptr<IFormatSettings>>
    CloneSettings(const std::vector<boost::intrusive_ptr<IFormatSettings>>& settings);
    /// Replaces the first element of the same class id by the given object, in
    /// its place, or appends the object when the list has none.
    static void SetFormatSetting(std::vector<boost::intrusive_ptr<IFormatSettings>>& settings,
                                 const boost::intrusive_ptr<IFormatSettings>& setting);
};

} // namespace Orvane::PhotoUtil
