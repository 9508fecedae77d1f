#include "PhotoUtil/QtImageUtil/Clipboard/Clipboard.h"

#include "PhotoUtil/Interfaces/Format/IClipboardUser.h"
#include "PhotoUtil/QtImageUtil/Clipboard/ClipWrapper.h"
#include "PhotoUtil/QtImageUtil/FormatHelperQt.h"
#include "PhotoUtil/QtImageUtil/ImageUtils.h"

#include "ProcBridge/IDataVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <glog/logging.h>

#include <QByteArray>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>
#include <QVariant>

namespace Orvane::PhotoUtil {

const QString MIME_SCENE_ITEMS = QStringLiteral("application/x-orvane-kv-scene-items");
const QStringList IMAGE_FORMAT_FRAGMENTS{QStringLiteral(";value=\"PNG\"")};

namespace {

enum ClipboardKind
{
    NOTHING = 0,
    IMAGE = 1,
    SCENE_ITEMS = 2,
};

/// What Qt's clipboard holds; an empty content when it holds nothing, so
/// that the bitmap path is still asked.
const QMimeData& CurrentContent()
{
    static const QMimeData empty;
    const QMimeData* content = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return content != nullptr ? *content : empty;
}

QPixmap PixmapOf(const QVariant& imageData)
{
    if (imageData.canConvert<QPixmap>())
        return imageData.value<QPixmap>();
    return QPixmap();
}

bool HasFragmentFormat(const QMimeData& content)
{
    for (const QString& format : content.formats()) {
        for (const QString& fragment : IMAGE_FORMAT_FRAGMENTS) {
            if (format.contains(fragment, Qt::CaseSensitive))
                return true;
        }
    }
    return false;
}

/// Local files of the URL list that the system opens, in list order. Folders
/// named like images are left out: only a file can be pasted.
QStringList OpenableFiles(const QMimeData& content)
{
    QStringList files;
    if (!content.hasUrls())
        return files;
    for (const QUrl& url : content.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (FormatHelperQt::CanOpenFile(path, true) && QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

void LogUnsupported()
{
    VLOG(20) << "Unsupported clipboard data";
}

} // namespace

void CopyToClipboard(IClipboardUser&, const std::string& sceneItems)
{
    auto* content = new QMimeData();
    content->setData(MIME_SCENE_ITEMS, QByteArray(sceneItems.data(), static_cast<int>(sceneItems.size())));
    QGuiApplication::clipboard()->setMimeData(content, QClipboard::Clipboard);
}

void CopyToClipboard(IClipboardUser&, const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    auto* content = new QMimeData();
    content->setImageData(pixmap);
    QGuiApplication::clipboard()->setMimeData(content, QClipboard::Clipboard);
}

void CheckClipboardHasData(IClipboardUser& user)
{
    const QMimeData* content = &CurrentContent();
    if (VLOG_IS_ON(30)) {
        for (const QString& format : content->formats())
            VLOG(30) << "Clipboard format: " << format.toStdString();
    }
    if (content->hasFormat(MIME_SCENE_ITEMS)) {
        user.OnClipboardHasData(SCENE_ITEMS);
        return;
    }
    if (!OpenableFiles(*content).isEmpty()) {
        user.OnClipboardHasData(IMAGE);
        return;
    }
    if (ClipWrapper::HasImage()) {
        user.OnClipboardHasData(IMAGE);
        return;
    }
    if (content->hasImage() && content->imageData().isValid()) {
        user.OnClipboardHasData(IMAGE);
        return;
    }
    if (!content->hasImage())
        LogUnsupported();
    VLOG(20) << "Clipboard data is not valid";
    user.OnClipboardHasData(NOTHING);
}

void GetClipboardData(IClipboardUser& user, const Util::ImageUtils& imageUtils, const Proc::ICoreFactories* factories)
{
    const QMimeData* content = &CurrentContent();

    if (content->hasFormat(MIME_SCENE_ITEMS)) {
        const QByteArray items = content->data(MIME_SCENE_ITEMS);
        // The content may have changed between the test and the fetch.
        if (!items.isNull()) {
            user.OnPasteSceneItems(std::string(items.constData(), static_cast<size_t>(items.size())));
            return;
        }
    }

    if (HasFragmentFormat(*content)) {
        if (!content->hasImage()) {
            LogUnsupported();
        } else {
            const QVariant imageData = content->imageData();
            if (imageData.isValid()) {
                user.OnPasteImage(PixmapOf(imageData));
                return;
            }
        }
    }

    boost::intrusive_ptr<Proc::IDataVideo> frame;
    if (factories != nullptr) {
        for (const QString& path : OpenableFiles(*content)) {
            frame = ImageUtils::LoadFrame(factories, path);
            if (frame)
                break;
        }
    }
    if (!frame)
        frame = ClipWrapper::GetFrame();
    if (frame) {
        user.OnPasteImage(imageUtils.FrameToPixmap(frame));
        return;
    }

    if (content->hasImage()) {
        const QVariant imageData = content->imageData();
        if (imageData.isValid()) {
            user.OnPasteImage(PixmapOf(imageData));
            return;
        }
    } else {
        LogUnsupported();
    }
    user.OnPasteImage(QPixmap());
}

QMetaObject::Connection SubscribeOnClipboardDataChanged(const std::function<void()>& callback)
{
    // An empty function would throw inside every emission of the signal.
    if (!callback) {
        LOG(ERROR) << "Clipboard subscription without a callback";
        return QMetaObject::Connection();
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::function<void()> copy = callback;
    return QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, copy, Qt::DirectConnection);
}

} // namespace Orvane::PhotoUtil
