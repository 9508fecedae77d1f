#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"

#include <QObject>
#include <QString>

#include <string>

namespace Orvane::Glimmora {

/// The editor's dialog for opening one image. It starts in the folder last
/// used in the caller's context and never returns a file the editor cannot
/// open: such a choice is reported as an open failure on the connector id
/// THROW, where the main window shows it, and answered with an empty path.
/// GUI thread.
/// @code
/// FileChooser chooser(this);
/// const QString path = chooser.FromContext(PhotoCore::Settings::OPEN_DIR, false);
/// @endcode
class GLIMMORAUTIL_EXPORT FileChooser : public QObject
{
    Q_OBJECT

public:
    explicit FileChooser(QWidget* parent);

    /// The dialog opened in the context's folder, which then becomes the
    /// chosen file's folder. With `anyFile` every file the filter offers is
    /// accepted. Empty when cancelled or rejected.
    QString FromContext(const std::string& context, bool anyFile);
    /// The dialog opened in the folder.
    QString FromDirectory(const QString& folder, bool anyFile);

signals:
    void throwEvent(const PhotoCore::ICoreEventHandler::ThrowEvent& event);
};

} // namespace Orvane::Glimmora
