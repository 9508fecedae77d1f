#pragma once

#include "GlimmoraUtilExport.h"

#include <QWidget>

namespace Orvane::Glimmora {

/// An invisible widget whose Qt properties the theme's style sheet writes, so
/// that values that are part of a theme's look (icon paths, sizes, colours)
/// reach the code. A subclass declares one property per value; the theme
/// selects it by class name, "::" written "--":
/// @code
/// // Orvane--Glimmora--SharingPropertyProvider { qproperty-FolderIconPath: ":/icons/folder.svg"; }
/// SharingPropertyProvider provider(dialog); // a child of the widget its rules name
/// provider.Prepare();
/// const QString folderIcon = provider.GetFolderIconPath(); // empty without a rule
/// @endcode
/// GUI thread only.
class GLIMMORAUTIL_EXPORT PropertyProviderBase : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyProviderBase(QWidget* parent = nullptr);
    ~PropertyProviderBase() override;

    /// Applies the style sheet in force (its "qproperty-" declarations have
    /// written the properties when this returns), then hides the widget so
    /// that it never shows inside its parent. May be called again.
    void Prepare();
};

} // namespace Orvane::Glimmora
