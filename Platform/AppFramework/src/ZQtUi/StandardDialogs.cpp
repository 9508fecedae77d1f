#include "ZQtUi/StandardDialogs.h"

#include "Platform/AppFramework/src/ZQtUtil/Headless.h"

#include <glog/logging.h>

#include <QFileInfo>
#include <QGuiApplication>

#include <utility>

namespace Orvane::Gui {

namespace {

StandardDialogs::AnswerHandler& AnswerHandlerSlot()
{
    static StandardDialogs::AnswerHandler handler;
    return handler;
}

/// Qt's dialog in files mode navigates into a folder the user picked instead
/// of returning it; this one returns files and folders alike once every
/// chosen name exists.
class FilesAndFoldersDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        for (const QString& path : chosen)
            if (!QFileInfo::exists(path))
                return QFileDialog::accept();
        if (chosen.isEmpty())
            return QFileDialog::accept();
        QDialog::accept();
    }
};

StandardDialogs::Request MakeRequest(StandardDialogs::Request::Kind kind, QWidget* parent, const QString& caption,
                                     const QString& directory, const QString& filter)
{
    StandardDialogs::Request request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    return request;
}

QStringList Run(const StandardDialogs::Request& request)
{
    if (AnswerHandlerSlot())
        return AnswerHandlerSlot()(request);
    if (Util::IsHeadless()) {
        LOG(WARNING) << "A file dialog \"" << request.caption.toStdString()
                     << "\" was asked for without a screen; it answers as cancelled";
        return {};
    }
    FilesAndFoldersDialog dialog(request.parent, request.caption, request.directory, request.filter);
    dialog.setOptions(request.options | QFileDialog::DontUseNativeDialog);
    switch (request.kind) {
    case StandardDialogs::Request::OpenFileName:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case StandardDialogs::Request::ExistingDirectory:
        dialog.setFileMode(QFileDialog::Directory);
        break;
    case StandardDialogs::Request::Open:
        if (request.mode & StandardDialogs::Files)
            dialog.setFileMode((request.mode & StandardDialogs::Several) ? QFileDialog::ExistingFiles
                                                                         : QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::Directory);
        break;
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

QString StandardDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                         const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    Request request = MakeRequest(Request::OpenFileName, parent, caption, directory, filter);
    request.options = options;
    const QStringList answer = Run(request);
    if (selectedFilter)
        *selectedFilter = QString();
    return answer.isEmpty() ? QString() : answer.front();
}

QStringList StandardDialogs::getOpen(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter, QString* selectedFilter, int mode)
{
    Request request = MakeRequest(Request::Open, parent, caption, directory, filter);
    request.mode = mode;
    if (selectedFilter)
        *selectedFilter = QString();
    QStringList answer = Run(request);
    if (!(mode & Several) && answer.size() > 1)
        answer = answer.mid(0, 1);
    return answer;
}

QString StandardDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory,
                                              QFileDialog::Options options)
{
    Request request = MakeRequest(Request::ExistingDirectory, parent, caption, directory, QString());
    request.options = options;
    const QStringList answer = Run(request);
    return answer.isEmpty() ? QString() : answer.front();
}

StandardDialogs::AnswerHandler StandardDialogs::SetAnswerHandler(AnswerHandler handler)
{
    return std::exchange(AnswerHandlerSlot(), std::move(handler));
}

} // namespace Orvane::Gui
