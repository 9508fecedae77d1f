#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/RestorableGeometry.h"

#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PrefStoreManager/ISettingsManager.h"
#include "ZQtUtil/StringConversion.h"

#include <QGuiApplication>
#include <QScreen>

namespace Orvane::Glimmora {

RestorableGeometry::RestorableGeometry(QPointer<QWidget> window) : m_window(std::move(window))
{
}

std::string RestorableGeometry::Key(const std::string& part) const
{
    return PhotoUtil::Settings::Name(m_window->objectName().toStdString(), part, "");
}

void RestorableGeometry::SaveSettings() const
{
    // Without an application there is no store; a window gone already has
    // nothing to keep.
    if (!m_store || !m_window)
        return;
    m_store->SetByteArray(Key(PhotoCore::Settings::GEOMETRY), Util::QByteArrayToVectorByte(m_window->saveGeometry()));
    QRect normal = m_window->normalGeometry();
    if (!normal.isValid())
        normal = m_window->geometry();
    m_store->SetInt(Key(PhotoCore::Settings::OFFSET_X), normal.x());
    m_store->SetInt(Key(PhotoCore::Settings::OFFSET_Y), normal.y());
    m_store->SetInt(Key(PhotoCore::Settings::WIDTH), normal.width());
    m_store->SetInt(Key(PhotoCore::Settings::HEIGHT), normal.height());
}

void RestorableGeometry::LoadSettings()
{
    if (!m_store || !m_window)
        return;
    const std::vector<uint8_t> saved = m_store->GetByteArray(Key(PhotoCore::Settings::GEOMETRY), {});
    if (saved.empty())
        return;
    m_window->restoreGeometry(Util::VectorByteToQByteArray(saved));
    const QRect restored = m_window->normalGeometry();
    const int width = m_store->GetInt(Key(PhotoCore::Settings::WIDTH), restored.width());
    const int height = m_store->GetInt(Key(PhotoCore::Settings::HEIGHT), restored.height());
    if (width == 0 || height == 0)
        return;
    const int x = m_store->GetInt(Key(PhotoCore::Settings::OFFSET_X), restored.x());
    const int y = m_store->GetInt(Key(PhotoCore::Settings::OFFSET_Y), restored.y());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(x, y)) {
            m_window->setGeometry(x, y, width, height);
            return;
        }
}

} // namespace Orvane::Glimmora
