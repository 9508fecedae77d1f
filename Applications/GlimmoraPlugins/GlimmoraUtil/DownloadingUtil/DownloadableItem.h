#pragma once

#include "GlimmoraUtilExport.h"
#include "Proc/Neural/Interfaces/NeuralIds.h"

#include <QString>

#include <tuple>

namespace Orvane::Glimmora {

/// One file that can be downloaded: its base name, the extension it is served
/// with ("dat.zip", "json") and the category folder ("libraries", "configs")
/// that names both its local sub-folder and the first part of its address.
class GLIMMORAUTIL_EXPORT DownloadableItem
{
public:
    DownloadableItem();
    DownloadableItem(QString name, QString extension, QString folder);
    /// The archive of a neural model: "<base name>.dat.zip" in "libraries".
    explicit DownloadableItem(Proc::Neural::ModelFileId model);
    DownloadableItem(const DownloadableItem& other);
    DownloadableItem(DownloadableItem&& other) noexcept;
    DownloadableItem& operator=(const DownloadableItem& other);
    DownloadableItem& operator=(DownloadableItem&& other) noexcept;
    ~DownloadableItem();

    /// Name, extension, folder: the order in which items sort (case-sensitive,
    /// by UTF-16 code units).
    std::tuple<const QString&, const QString&, const QString&> AsTuple() const;

    /// The path relative to the resources folder, with the native separator:
    /// "libraries/model.dat.zip", or with `firstExtensionPart` the file the
    /// archive unpacks to, "libraries/model.dat".
    QString ToString(bool firstExtensionPart) const;

    bool operator==(const DownloadableItem& other) const;
    bool operator!=(const DownloadableItem& other) const;
    bool operator<(const DownloadableItem& other) const;

    QString name;
    QString extension;
    QString folder;
};

} // namespace Orvane::Glimmora
