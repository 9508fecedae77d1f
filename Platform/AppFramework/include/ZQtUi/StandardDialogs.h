#pragma once

#include "AppFrameworkExport.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace Orvane::Gui {

/// The framework's file dialogs: Qt's own (never the desktop's), so that they
/// wear the application's style sheet and can pick files and folders at once.
///
/// Modal dialogs never block a test: a test installs an answer with
/// SetAnswerHandler; on a platform without a screen ("offscreen", "minimal")
/// a dialog without a handler is not shown and answers as cancelled.
class APPFRAMEWORK_EXPORT StandardDialogs
{
public:
    /// What getOpen may pick; the values combine.
    enum OpenMode
    {
        Files = 1,
        Folders = 2,
        Several = 4,
    };

    /// One dialog as the caller asked for it.
    struct Request
    {
        enum Kind
        {
            OpenFileName,
            Open,
            ExistingDirectory,
        };
        Kind kind = OpenFileName;
        QWidget* parent = nullptr;
        QString caption;
        QString directory;
        QString filter;
        QFileDialog::Options options;
        int mode = Files;
    };
    /// Answers a dialog in place of the user: the chosen paths, none when
    /// cancelled (only the first counts for a single choice).
    using AnswerHandler = std::function<QStringList(const Request& request)>;

    /// One existing file; empty when cancelled.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter, QString* selectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    /// Existing files, folders or both, one or several, by `mode`; empty
    /// when cancelled.
    static QStringList getOpen(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                               QString* selectedFilter = nullptr, int mode = Files);
    /// One existing folder; empty when cancelled.
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    /// The handler that answers every later dialog (GUI thread); an empty one
    /// restores showing dialogs. Returns the previous handler.
    static AnswerHandler SetAnswerHandler(AnswerHandler handler);
};

} // namespace Orvane::Gui
