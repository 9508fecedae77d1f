#pragma once

#include "GlimmoraUtilExport.h"

#include "PhotoUtil/Config/IParserConfigBase.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <string>

namespace Orvane::Glimmora {

/// Fills a help menu from the module's "FAQ-utf8-photo.json": one action per
/// entry, titled with the translation of its "name" and carrying its link
/// key in the property "linkTag", or a separator. A menu left without actions
/// hides its own entry. The user's copy of the file wins over the module's
/// resource; a resource copy that cannot be read throws
/// PhotoUtil::ConfigLoaderException from the constructor. GUI thread.
/// @code
/// new MenuParser(ui->menuHelp, "Glimmora", this);
/// connect(ui->menuHelp, &QMenu::triggered, [](QAction* a) { OpenLink(a->property("linkTag").toString()); });
/// @endcode
class GLIMMORAUTIL_EXPORT MenuParser : public QObject, public PhotoUtil::Config::IParserConfigBase
{
    Q_OBJECT

public:
    MenuParser(QPointer<QMenu> menu, const std::string& module, QObject* parent);
    ~MenuParser() override;

    /// Throws Core::JsonException when "actions" is missing or an entry has
    /// neither "separator" nor both "url" and "name"; the entries before it
    /// stay in the menu.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// Translates the titles again, after a change of language.
    void UpdateMenuHeaders();

private:
    QPointer<QMenu> m_menu;
};

} // namespace Orvane::Glimmora
