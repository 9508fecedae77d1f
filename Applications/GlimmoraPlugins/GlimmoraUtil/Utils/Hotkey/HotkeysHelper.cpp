#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeysHelper.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/CustomHotkeyButtonHandler.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/Details/HotkeysHelperImpl.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PathUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"

#include "AppToolkit/AbstractParser.h"

#include <QDir>
#include <QFileInfo>

namespace Orvane::Glimmora {

HotkeysHelper::HotkeysHelper(App::AbstractParser& parser, const std::vector<std::string>& loadedPlugins,
                             QObject* parent)
    : m_impl(std::make_unique<HotkeysHelperImpl>(loadedPlugins))
{
    m_impl->LoadFile(HotkeyNames::FILE.toStdString(), true);
    m_impl->LoadFile(UserFilePath().toStdString(), false);
    auto* buttons = new CustomHotkeyButtonHandler(parent);
    parser.addHandler(buttons);
    HotkeyManager::get().addHandler(buttons);
    updateHotkeys();
}

HotkeysHelper::~HotkeysHelper() = default;

std::vector<HotkeyGroup>& HotkeysHelper::hotkeysMap()
{
    return m_impl->Groups();
}

std::list<QString> HotkeysHelper::hotkeysOrder(std::size_t group) const
{
    return m_impl->Order(group);
}

void HotkeysHelper::saveHotkeys()
{
    // On the first save the application's data folder may not exist yet,
    // and the user's changes would be lost without a word.
    const QString path = UserFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_impl->Save(path.toStdString());
}

void HotkeysHelper::updateHotkeys()
{
    HotkeyManager::get().updateHotkeys(m_impl->Flattened());
}

QString HotkeysHelper::UserFilePath()
{
    return GetStandardWritablePath(QStandardPaths::AppLocalDataLocation) + "/UsersHotkeys.json";
}

} // namespace Orvane::Glimmora
