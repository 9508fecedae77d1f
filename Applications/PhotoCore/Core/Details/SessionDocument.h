#pragma once

#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylProperty/Property.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::PhotoUtil {
class ISerializable;
}

namespace Orvane::PhotoCore::Details {

/// The content of a session text (a session file, or a project's "Session"
/// entry) besides the undo history: the image, its codec, metadata, save
/// settings, brush and painter settings, custom frame and the user
/// interface's tree. Write makes the text from the core's members; Read
/// gives them back as values of their own, so that the core takes them only
/// once the whole session, undo history included, has been restored.
/// @code
/// const std::string text = SessionDocument::Write({productId, version, file, codec.get(), undo.get(), metadata,
///                                                  save, brush.get(), painter.get(), customFrame, ui});
/// const SessionDocument read = SessionDocument::Read(SessionFile::Read(path), productId, version);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SessionDocument
{
public:
    /// The codec's parameter tree as JSON text, stored as one string.
    static const std::string KEY_FORMAT_CODEC;
    static const std::string KEY_IMAGE_METADATA;
    static const std::string KEY_SAVE_SETTINGS;
    static const std::string KEY_BRUSH_SETTINGS;
    static const std::string KEY_PAINTER_SETTINGS;
    static const std::string KEY_CUSTOM_FRAME;
    /// A plain copy of the user interface's property tree.
    static const std::string KEY_UI_SETTINGS;

    /// What a text is written from, borrowed for the call; a null pointer
    /// leaves its key out (brush and painter settings also when the caller
    /// does not ask for them, as a project never does).
    struct Source
    {
        const std::string& productId;
        const std::string& version;
        const std::string& file;
        const Conf::IFormatCodecVideo* codec;
        const PhotoUtil::ISerializable* undo;
        const MetadataSettings& metadata;
        const SettingsSave& saveSettings;
        const SettingsBrush* brush;
        const ISettingsPainter* painter;
        const CustomFrameSettings& customFrame;
        const Core::Property& uiSettings;
    };

    /// The text of a session tree named "PhotoCoreDump". Painter settings of
    /// the plain base class are left out: they hold nothing to restore.
    /// Failures of the members' serialisation pass to the caller.
    static std::string Write(const Source& source);
    /// Reads a session tree (the root, as SessionFile::Read gives it). A
    /// "ProductID" other than `productId` throws PhotoCoreException "Cannot
    /// load another product session" (a missing one counts as ours); another
    /// version is only logged. A missing or broken "FormatCodec" and any
    /// member that cannot be read throw.
    static SessionDocument Read(const Core::Property& root, const std::string& productId, const std::string& version);

    std::string file;
    boost::intrusive_ptr<Conf::IFormatCodecVideo> codec;
    MetadataSettings metadata;
    SettingsSave saveSettings;
    /// Null when the session holds none: the core keeps its own.
    boost::intrusive_ptr<SettingsBrush> brush;
    boost::intrusive_ptr<ISettingsPainter> painter;
    CustomFrameSettings customFrame;
    /// Empty, with an empty name, when the session holds none.
    Core::Property uiSettings;
};

} // namespace Orvane::PhotoCore::Details
