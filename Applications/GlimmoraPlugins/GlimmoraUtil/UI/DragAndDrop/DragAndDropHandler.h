#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/IDragAndDrop.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "GlimmoraUtilExport.h"

#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QUrl>

class QEventLoop;
class QImage;

#include <memory>
#include <set>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Glimmora {

/// Turns what the user drops on the editor or the organiser into files to
/// open, one image to open, or a failure to report. It opens nothing itself:
/// its owner connects the signals.
/// @code
/// auto* handler = new DragAndDropHandler(factories, {DragAndDropHandler::DownloadUrls,
///                                                    DragAndDropHandler::ImageData});
/// connect(handler, &DragAndDropHandler::openImage, this, &Workspace::OpenPixmap);
/// connect(handler, &DragAndDropHandler::openFiles, this, &Workspace::OpenFiles);
/// dropFrame->SetDragAndDrop(handler);
/// @endcode
/// GUI thread. A dropped link is downloaded in a nested event loop: the
/// owner must bear events, further drops included, arriving meanwhile, and
/// may even delete the handler then.
class GLIMMORAUTIL_EXPORT DragAndDropHandler : public QObject, public IDragAndDrop
{
    Q_OBJECT

public:
    enum DropOption
    {
        /// A dropped folder stands for the images in its whole tree.
        OpenFolders = 0,
        /// Dropped web links are downloaded; the first that loads is opened.
        DownloadUrls = 1,
        /// Image data carried by the drag is opened, and nothing else of it.
        ImageData = 2,
    };

    DragAndDropHandler(const Proc::ICoreFactories* factories, std::set<DropOption> options);
    ~DragAndDropHandler() override;

    bool DragEnter(const QMimeData* data) override;
    bool Drop(const QMimeData* data) override;

signals:
    /// 700 ms after every drop, whatever came of it.
    void dragAndDropFinished();
    /// Every dropped link failed to download or to load.
    void throwEvent(const PhotoCore::ICoreEventHandler::ThrowEvent& event);
    void openFiles(const QStringList& files);
    /// Image data of the drag (null when it could not be read), or a
    /// downloaded link.
    void openImage(const QPixmap& image);

private:
    /// Tells an owner's deletion during the nested loop to the frames of
    /// Drop and DownloadImage still on the stack.
    struct Lifetime
    {
        bool alive = true;
        QEventLoop* loop = nullptr;
    };

    bool DropContent(const QMimeData* data);
    void Classify(const QUrl& url, QStringList& files, QList<QUrl>& urls) const;
    PhotoCore::PhotoCoreError DownloadImage(const QUrl& url);
    /// Loads the downloaded file into `image`; the code of the outcome.
    PhotoCore::PhotoCoreError OpenDownloaded(int error, const QString& path, QImage& image) const;
    void ReportFailure(PhotoCore::PhotoCoreError result);

    const Proc::ICoreFactories* m_factories;
    const std::set<DropOption> m_options;
    std::shared_ptr<Lifetime> m_lifetime;
    QString m_currentUrl;
};

} // namespace Orvane::Glimmora
