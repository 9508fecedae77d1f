#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "GlimmoraUtilExport.h"

#include <QObject>

#include <list>
#include <memory>
#include <string>

namespace Orvane::Glimmora {

/// Keeps a broken or missing file from stopping the navigation through the
/// file band: before each step the band sends the files to try after the
/// target (FALLBACK_FILES_AFTER_ERROR), and when the target fails to open,
/// the core-error handler asks this controller to open the next one that
/// exists (OPEN_FILE). A successful open brings a new workspace controller,
/// which ends the sequence.
/// @code
/// auto* fallbacks = new AfterErrorOpenController(mainWindow);
/// auto* errors = new CoreEventHandlerUI(mainWindow, fallbacks);
/// @endcode
/// GUI thread only.
class GLIMMORAUTIL_EXPORT AfterErrorOpenController : public QObject, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit AfterErrorOpenController(QObject* parent = nullptr);
    ~AfterErrorOpenController() override;

    bool IsEmpty() const;
    /// A fallback file has been issued since the last Reset.
    bool AlreadyOpened() const;
    /// Emits the next fallback file that exists (or the last one left) from
    /// the event loop; once started with nothing left, resets instead.
    void OpenFile();
    void Reset();
    /// A live controller means a file opened: the fallbacks are done.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void openFile(const QString& path);

private slots:
    void SetFallbackFiles(const std::list<std::string>& files);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

} // namespace Orvane::Glimmora
