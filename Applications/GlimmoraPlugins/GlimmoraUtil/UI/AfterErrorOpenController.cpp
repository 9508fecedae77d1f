#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AfterErrorOpenController.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QFile>
#include <QTimer>

namespace Orvane::Glimmora {

struct AfterErrorOpenController::Data
{
    std::list<std::string> fallbacks;
    bool opened = false;
};

AfterErrorOpenController::AfterErrorOpenController(QObject* parent) : QObject(parent), m_data(std::make_unique<Data>())
{
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::OPEN_FILE, this,
                                            "2openFile(const QString&)", false);
    Util::ObjectsConnector::registerReceiver(Files::IObjectsConnectorID::FALLBACK_FILES_AFTER_ERROR, this,
                                             "1SetFallbackFiles(const std::list<std::string>&)", false);
}

AfterErrorOpenController::~AfterErrorOpenController() = default;

void AfterErrorOpenController::SetFallbackFiles(const std::list<std::string>& files)
{
    m_data->fallbacks = files;
}

bool AfterErrorOpenController::IsEmpty() const
{
    return m_data->fallbacks.empty();
}

bool AfterErrorOpenController::AlreadyOpened() const
{
    return m_data->opened;
}

void AfterErrorOpenController::OpenFile()
{
    if (m_data->opened && m_data->fallbacks.empty()) {
        Reset();
        return;
    }
    m_data->opened = true;
    std::string path;
    while (!m_data->fallbacks.empty()) {
        path = m_data->fallbacks.front();
        m_data->fallbacks.pop_front();
        if (QFile::exists(QString::fromStdString(path)))
            break;
    }
    // After the error handling that called this has unwound.
    const QString file = QString::fromStdString(path);
    QTimer::singleShot(0, this, [this, file] { emit openFile(file); });
}

void AfterErrorOpenController::Reset()
{
    m_data->fallbacks.clear();
    m_data->opened = false;
}

void AfterErrorOpenController::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    if (GetWorkspaceController(false))
        Reset();
}

} // namespace Orvane::Glimmora
