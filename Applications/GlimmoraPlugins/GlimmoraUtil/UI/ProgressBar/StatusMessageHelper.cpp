#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/StatusMessageHelper.h"

#include "App/Application/Application.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/Details/StatusMessageHelperImpl.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>

namespace Orvane::Glimmora {

namespace {

std::shared_ptr<App::ILookAndFeelManager> HelperLookAndFeel()
{
    const auto* application = qobject_cast<App::Application*>(QCoreApplication::instance());
    return application ? application->GetLookAndFeel() : nullptr;
}

} // namespace

StatusMessageHelper::StatusMessageHelper() : m_impl(new Impl([this](int& toolId) { emit getToolId(toolId); }))
{
    if (const std::shared_ptr<App::ILookAndFeelManager> lookAndFeel = HelperLookAndFeel())
        lookAndFeel->RegisterObserver(m_impl);
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::GET_TOOL_ID, this,
                                            QStringLiteral("2getToolId(int&)"), false);
}

StatusMessageHelper::~StatusMessageHelper()
{
    if (const std::shared_ptr<App::ILookAndFeelManager> lookAndFeel = HelperLookAndFeel())
        lookAndFeel->UnregisterObserver(m_impl);
    delete m_impl;
}

QString StatusMessageHelper::GetNextMessage()
{
    return m_impl->GetNextMessage();
}

void StatusMessageHelper::RestartMessages()
{
    m_impl->RestartMessages();
}

} // namespace Orvane::Glimmora
