#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/SharingPropertyProvider.h"

namespace Orvane::Glimmora {

namespace {

void AssignSharingPath(QString& field, const QString& path)
{
    if (field != path)
        field = path;
}

} // namespace

SharingPropertyProvider::SharingPropertyProvider() : PropertyProviderBase(nullptr)
{
}

SharingPropertyProvider::~SharingPropertyProvider() = default;

QString SharingPropertyProvider::GetMenuGoogleIconPath() const
{
    return m_menuGoogleIconPath;
}

QString SharingPropertyProvider::GetLogoutIconPath() const
{
    return m_logoutIconPath;
}

QString SharingPropertyProvider::GetRootFolderGoogleIconPath() const
{
    return m_rootFolderGoogleIconPath;
}

QString SharingPropertyProvider::GetNoUserAvatarIconPath() const
{
    return m_noUserAvatarIconPath;
}

QString SharingPropertyProvider::GetFolderIconPath() const
{
    return m_folderIconPath;
}

void SharingPropertyProvider::SetMenuGoogleIconPath(const QString& path)
{
    AssignSharingPath(m_menuGoogleIconPath, path);
}

void SharingPropertyProvider::SetLogoutIconPath(const QString& path)
{
    AssignSharingPath(m_logoutIconPath, path);
}

void SharingPropertyProvider::SetRootFolderGoogleIconPath(const QString& path)
{
    AssignSharingPath(m_rootFolderGoogleIconPath, path);
}

void SharingPropertyProvider::SetNoUserAvatarIconPath(const QString& path)
{
    AssignSharingPath(m_noUserAvatarIconPath, path);
}

void SharingPropertyProvider::SetFolderIconPath(const QString& path)
{
    AssignSharingPath(m_folderIconPath, path);
}

} // namespace Orvane::Glimmora
