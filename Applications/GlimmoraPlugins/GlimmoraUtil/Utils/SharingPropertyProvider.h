#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PropertyProviderBase.h"

namespace Orvane::Glimmora {

/// The theme's icons of the sharing features: the Google Drive entry of the
/// export menu and the folder list, avatar and log-out of the sharing
/// dialog. Empty until Prepare, and wherever the theme sets none.
/// @code
/// SharingPropertyProvider provider;
/// provider.Prepare();
/// action->setIcon(QIcon(provider.GetMenuGoogleIconPath()));
/// @endcode
class GLIMMORAUTIL_EXPORT SharingPropertyProvider : public PropertyProviderBase
{
    Q_OBJECT
    Q_PROPERTY(QString MenuGoogleIconPath READ GetMenuGoogleIconPath WRITE SetMenuGoogleIconPath
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString LogoutIconPath READ GetLogoutIconPath WRITE SetLogoutIconPath
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString RootFolderGoogleIconPath READ GetRootFolderGoogleIconPath WRITE SetRootFolderGoogleIconPath
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString NoUserAvatarIconPath READ GetNoUserAvatarIconPath WRITE SetNoUserAvatarIconPath
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString FolderIconPath READ GetFolderIconPath WRITE SetFolderIconPath
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    SharingPropertyProvider();
    ~SharingPropertyProvider() override;

    QString GetMenuGoogleIconPath() const;
    QString GetLogoutIconPath() const;
    QString GetRootFolderGoogleIconPath() const;
    QString GetNoUserAvatarIconPath() const;
    QString GetFolderIconPath() const;

private:
    void SetMenuGoogleIconPath(const QString& path);
    void SetLogoutIconPath(const QString& path);
    void SetRootFolderGoogleIconPath(const QString& path);
    void SetNoUserAvatarIconPath(const QString& path);
    void SetFolderIconPath(const QString& path);

    QString m_menuGoogleIconPath;
    QString m_logoutIconPath;
    QString m_rootFolderGoogleIconPath;
    QString m_noUserAvatarIconPath;
    QString m_folderIconPath;
};

} // namespace Orvane::Glimmora
