#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBarController.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/CompactProgressBar.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBar.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IScene.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "ProcBridge/ProgressControllerStub.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsView>

namespace Orvane::Glimmora {

namespace {

// One stub for the whole process: every request for no window hands out the
// same object.
const boost::intrusive_ptr<Core::IProgressController> SHARED_PROGRESS_STUB = Core::ProgressControllerStub::Create();

} // namespace

ProgressBarController::ProgressBarController(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::SET_PROGRESS_BAR_WIDGET, this,
                                             QStringLiteral("1OnSetProgressBarWidget(ProgressBarWidgetType)"), false);
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::SET_PROGRESS_BAR, this,
                                             QStringLiteral("1OnSetProgressBar(const IProgressBar*)"), false);
}

ProgressBarController::~ProgressBarController()
{
    delete m_current;
}

void ProgressBarController::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
}

void ProgressBarController::OnSetProgressBarWidget(ProgressBarWidgetType type)
{
    const std::shared_ptr<IWorkspaceController> workspace = GetWorkspaceController(false);
    if (!workspace)
        return;
    if (type == ProgressBarWidgetType::None) {
        workspace->SetProgressController(SHARED_PROGRESS_STUB);
        return;
    }
    QWidget* parent = nullptr;
    if (IScene* scene = workspace->GetScene(); scene && !scene->views().isEmpty())
        parent = scene->views().first();

    IProgressBar* previous = m_current;
    if (type == ProgressBarWidgetType::Compact)
        m_current = new CompactProgressBar(parent);
    else
        m_current = new ProgressBar(parent);
    delete previous;
    workspace->SetProgressController(m_current->GetProgressController());
}

void ProgressBarController::OnSetProgressBar(const IProgressBar* bar)
{
    const std::shared_ptr<IWorkspaceController> workspace = GetWorkspaceController(false);
    if (workspace && bar)
        workspace->SetProgressController(bar->GetProgressController());
}

} // namespace Orvane::Glimmora
