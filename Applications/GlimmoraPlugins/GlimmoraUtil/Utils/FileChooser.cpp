#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FileChooser.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilTexts.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/Core/OpenExceptionGlimmora.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "PhotoUtil/QtImageUtil/FormatHelperQt.h"
#include "XylException/Exception.h"
#include "ZQtUi/StandardDialogs.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

namespace Orvane::Glimmora {

FileChooser::FileChooser(QWidget* parent) : QObject(parent)
{
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::THROW, this,
                                            "2throwEvent(const PhotoCore::ICoreEventHandler::ThrowEvent&)", false);
}

QString FileChooser::FromContext(const std::string& context, bool anyFile)
{
    const QString path = FromDirectory(GetRecentDirectory(context), anyFile);
    if (!path.isEmpty())
        SaveDirPath(QFileInfo(path).absolutePath(), context);
    return path;
}

QString FileChooser::FromDirectory(const QString& folder, bool anyFile)
{
    // A busy cursor of the caller must not cover the dialog.
    struct ArrowCursor
    {
        ArrowCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
        ~ArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    } cursor;
    const QString path = Gui::StandardDialogs::getOpenFileName(
        qobject_cast<QWidget*>(parent()), UtilTexts::FILE_CHOOSER("Open File")(), folder,
        PhotoUtil::FormatHelperQt::GetExtFilterForOpenImagesDialog(anyFile), nullptr,
        QFileDialog::HideNameFilterDetails);
    if (path.isEmpty() || anyFile || PhotoUtil::FormatHelperQt::CanOpenFile(path, true))
        return path;

    PhotoCore::ICoreEventHandler::ThrowEvent event;
    event.error =
        std::make_exception_ptr(PhotoCore::OpenExceptionGlimmora()
                                << TagDescription("Can't open file: unsupported format or file is corrupted"));
    event.name = PhotoCore::IStatisticsEventHandler::NAME_FILE_OPEN_ERROR;
    event.parameters = {{PhotoCore::IStatisticsEventHandler::KEY_FILE_NAME, path.toStdString()}};
    emit throwEvent(event);
    return QString();
}

} // namespace Orvane::Glimmora
