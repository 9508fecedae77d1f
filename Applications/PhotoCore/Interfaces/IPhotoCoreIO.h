#pragma once

#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "Applications/PhotoCore/Interfaces/ISavable.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

class MetadataSettings;
class SettingsSave;

/// The files of an editor core: the image it edits, its save settings, the
/// session that restores it, and selection masks.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreIO : public virtual ISavable
{
public:
    enum SaveResult : int32_t
    {
        SAVED = 0,
        /// Declined by the user; made by the callers' dialogs, never by the
        /// core.
        DECLINED = 1,
        /// An input or output failure, already reported through a throw event.
        IO_FAILURE_REPORTED = 2,
        FAILED = 3,
    };

    IPhotoCoreIO();
    IPhotoCoreIO(const IPhotoCoreIO& other);
    IPhotoCoreIO& operator=(const IPhotoCoreIO& other);

    /// The image file the core edits.
    virtual const ioPath& GetFilePath() const = 0;
    virtual const PhotoCore::MetadataSettings& GetMetadataSettings() const = 0;
    virtual PhotoCore::MetadataSettings& MetadataSettings() = 0;
    virtual const SettingsSave& GetSaveSettings() const = 0;
    virtual SettingsSave& SaveSettings() = 0;
    /// Encodes the frame, or prepares a project save.
    virtual ICoreEventHandler::SavedEvent SaveFrame(boost::intrusive_ptr<Proc::IDataVideo> frame,
                                                    const SettingsSave& settings) = 0;
    /// Saves next to the image file under a free name.
    virtual SaveResult SaveCopy() = 0;
    virtual SaveResult Save(const SettingsSave& settings) = 0;
    virtual void SaveSession() = 0;
    /// Writes the mask (the current one when empty) as a PGM file.
    virtual void SaveMask(const ioPath& file, boost::intrusive_ptr<Proc::IDataVideo> mask) = 0;
    /// Makes the mask file the current selection, as an undoable step. A file
    /// of another size than the image throws; one that cannot be read is
    /// reported as "READ_MASK" and changes nothing.
    virtual void LoadMask(const ioPath& file) = 0;
    /// The mask file as a one-byte-per-pixel frame; null, after a "READ_MASK"
    /// report, when it cannot be read.
    virtual boost::intrusive_ptr<Proc::IDataVideo> ReadMaskFrame(const ioPath& file) = 0;
    virtual ioPath GetSessionFolder() const = 0;
    virtual const std::string& GetSessionId() const = 0;
    /// The codec of the opened file.
    virtual boost::intrusive_ptr<const Conf::IFormatCodecVideo>& GetFormatCodec() = 0;
    /// Whether the save settings' format can be read but not written.
    virtual bool IsReadOnlyFormat() const = 0;
    virtual void ClearSessionRestored() = 0;
    virtual bool WasImageResized() const = 0;

protected:
    ~IPhotoCoreIO() override;
};

} // namespace Orvane::PhotoCore
