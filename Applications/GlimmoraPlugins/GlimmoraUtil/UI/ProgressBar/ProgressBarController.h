#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBarWidgetType.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"

#include <QObject>

namespace Orvane::Glimmora {

class IProgressBar;

/// Picks the window that shows the editor core's long operations and installs
/// its progress controller in the current workspace. Tools switch the window
/// over the objects connector:
/// @code
/// Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::SET_PROGRESS_BAR_WIDGET, this,
///                                         SIGNAL(setProgressBarWidget(ProgressBarWidgetType)), false);
/// emit setProgressBarWidget(ProgressBarWidgetType::Compact);
/// @endcode
/// GUI thread only.
class GLIMMORAUTIL_EXPORT ProgressBarController : public QObject, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit ProgressBarController(QObject* parent = nullptr);
    ~ProgressBarController() override;

    /// Only remembers the workspace; no window is made until one is asked for.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

public slots:
    /// Every Full or Compact request makes a new window and deletes the last;
    /// None hands the workspace a controller that shows nothing and keeps the
    /// window. Ignored without a workspace.
    void OnSetProgressBarWidget(ProgressBarWidgetType type);
    /// Installs the controller of a window somebody else owns.
    void OnSetProgressBar(const IProgressBar* bar);

private:
    IProgressBar* m_current = nullptr;
};

} // namespace Orvane::Glimmora
