#pragma once

#include "QtGlimmoraImageUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <QString>

#include <string>
#include <vector>

namespace Orvane::PhotoUtil {

class IFormatSettings;

/// The image-format table (FormatHelper) as the Qt side needs it: file-dialog
/// filters, the test whether a file name looks like an openable image, the
/// formats that keep transparency, and the lists of save settings the save
/// dialog edits. Stateless except for the extension list of CanOpenFile,
/// built once; the filters are for the GUI thread, the rest for any thread.
/// @code
/// const QString path = QFileDialog::getOpenFileName(
///     parent, title, folder, FormatHelperQt::GetExtFilterForOpenImagesDialog(true));
/// if (FormatHelperQt::CanOpenFile(path, true))
///     open(path);
/// @endcode
class QTGLIMMORAIMAGEUTIL_EXPORT FormatHelperQt
{
public:
    typedef std::vector<boost::intrusive_ptr<IFormatSettings>> FormatSettingsList;

    /// The file's last suffix (after the last dot) names a format of the table,
    /// in any letter case; with `checkExistence` the path must also exist (a
    /// folder counts). Never throws.
    static bool CanOpenFile(const QString& path, bool checkExistence);
    /// "*.ext" for every extension of the group (Conf::IFormatFile::
    /// GROUP_ALL_IMAGES, or a format name), joined by the one-character
    /// separator. Throws std::invalid_argument for an unknown group.
    static QString GetSupportedFormatExtensionsForGroup(const std::string& group, const std::string& separator);
    /// "<All images> (<tip>) (<patterns>)", or without the tip when there is
    /// none; with `addAllFilesFilter` followed by ";;All Files (*.*)".
    static QString GetExtFilterForOpenImagesDialog(bool addAllFilesFilter);
    /// "Image <name> (<patterns>)", the patterns joined by `separator`, with
    /// `patternPrefix` and the patterns once more when `appendPatterns`.
    /// Throws std::invalid_argument for a name not in the table.
    static QString GetExtFilterForFormatName(const std::string& formatName, const std::string& separator,
                                             bool appendPatterns, const std::string& patternPrefix);
    /// The filter of the format owning the extension; JPEG's for an unknown
    /// extension, and for saving to a format that is only read.
    static QString GetExtFilterForExtension(const std::string& extension, bool forSaving);
    /// " *.ext" for every extension of every savable format.
    static QString GetExtFilterForSaveDialog();
    /// The savable formats that keep transparency, joined by ", ".
    static QString GetSupportsTransparencyFormats();

    /// Fresh settings for the format: a clone of each prototype, filled from a
    /// replacement object of `settings` where the format names one, else from
    /// the remembered defaults. Empty for an unknown format.
    static FormatSettingsList GetSaveOptionsDefault(const std::string& formatName, const FormatSettingsList& settings);
    /// Settings for the format of the extension that keep the caller's values:
    /// a clone of the caller's object of the same class, else one filled from
    /// a replacement, else defaults. Empty for an unknown extension.
    static FormatSettingsList SetSaveSettings(const std::string& extension, const FormatSettingsList& settings);
    /// Puts `setting` (shared, not cloned) in place of the list's object of
    /// the same class, else of the object of a replacement class of the
    /// format, else at the end. A null setting changes nothing.
    static void SetFormatSettingForFormat(FormatSettingsList& settings,
                                          const boost::intrusive_ptr<IFormatSettings>& setting,
                                          const std::string& formatName);
    /// The list without the objects of the classes of the codec's format.
    static FormatSettingsList FilterSaveOptions(const std::string& codecId, const FormatSettingsList& settings);
};

} // namespace Orvane::PhotoUtil
