#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FAQMenuParser/MenuParser.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"

#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "XylIO/JsonException.h"

#include <boost/throw_exception.hpp>

#include <QAction>

namespace Orvane::Glimmora {

namespace {

const char* const LINK_TAG = "linkTag";
const char* const TITLE_NOT_TRANSLATED = "titleNotTranslated";

[[noreturn]] void ThrowParseError(const char* text)
{
    boost::throw_exception(Core::JsonException() << Core::JsonException::TagParseError(text), BOOST_CURRENT_LOCATION);
}

} // namespace

MenuParser::MenuParser(QPointer<QMenu> menu, const std::string& module, QObject* parent)
    : QObject(parent), m_menu(std::move(menu))
{
    PhotoUtil::Config::BaseConfig().Parse(*this, module, HelpNames::FAQ_FILE, true);
}

MenuParser::~MenuParser() = default;

void MenuParser::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer->HasKey(HelpNames::KEY_ACTIONS))
        ThrowParseError("Not all required nodes are found in config");
    const std::string& keyName = PhotoUtil::Settings::EffectInfo::KEY_NAME;
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> actions =
        serializer->GetCollection(HelpNames::KEY_ACTIONS);
    for (uint64_t i = 0, count = actions->Count(); i < count; ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> entry = actions->GetItem(i);
        if (!entry->HasKey(HelpNames::KEY_SEPARATOR) && !(entry->HasKey(HelpNames::KEY_URL) && entry->HasKey(keyName)))
            ThrowParseError("Not all required nodes are found in current menu action");
        if (!m_menu)
            continue;
        if (entry->Get(HelpNames::KEY_SEPARATOR, false)) {
            m_menu->addSeparator();
            continue;
        }
        const std::string name = entry->Get(keyName, std::string());
        const QString title = tr(name.c_str());
        auto* action = new QAction(title, m_menu);
        const std::string id = entry->Get(HelpNames::KEY_ID, std::string());
        if (!id.empty())
            action->setObjectName(QString::fromStdString(id));
        action->setIconText(title);
        action->setToolTip(title);
        action->setProperty(LINK_TAG, QString::fromStdString(entry->Get(HelpNames::KEY_URL, std::string())));
        action->setProperty(TITLE_NOT_TRANSLATED, QString::fromStdString(name));
        m_menu->addAction(action);
    }
    if (m_menu && m_menu->actions().isEmpty())
        m_menu->menuAction()->setVisible(false);
}

void MenuParser::UpdateMenuHeaders()
{
    if (!m_menu)
        return;
    for (QAction* action : m_menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString title = tr(action->property(TITLE_NOT_TRANSLATED).toString().toUtf8().constData());
        action->setText(title);
        action->setIconText(title);
        action->setToolTip(title);
    }
}

} // namespace Orvane::Glimmora
