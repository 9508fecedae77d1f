#include "App/Application/Dialogs/ColorDialogHelper.h"

#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "ZQtUtil/StringConversion.h"

#include <QColor>
#include <QColorDialog>

#include <algorithm>
#include <string>

namespace Orvane::App {

namespace {

const char* const kGroup = "Orvane::App::ColorDialogHelper";

std::string Key(const std::string& name)
{
    return std::string(kGroup) + "/" + name;
}

std::string ColorKey(int index)
{
    return Key("Color" + std::to_string(index));
}

} // namespace

ColorDialogHelper::ColorDialogHelper(const std::shared_ptr<IApplicationSettingsManager>& settings)
    : m_settings(settings)
{
    Load();
}

ColorDialogHelper::ColorDialogHelper(const ColorDialogHelper& other) : m_settings(other.m_settings)
{
}

ColorDialogHelper::~ColorDialogHelper()
{
    Save();
}

void ColorDialogHelper::Load()
{
    if (!m_settings)
        return;
    // The dialog has a fixed number of slots; a larger stored count (edited
    // or damaged settings) must not index past them.
    const int count = std::min(m_settings->GetInt(Key("ColorsCount"), 0), QColorDialog::customCount());
    if (count < 1)
        return;
    const std::string defaultName = Util::QStringToUtf8(QColor(Qt::transparent).name());
    for (int i = 0; i < count; ++i) {
        QColor color;
        color.setNamedColor(Util::Utf8ToQString(m_settings->GetString(ColorKey(i), defaultName)));
        QColorDialog::setCustomColor(i, color);
    }
}

void ColorDialogHelper::Save()
{
    if (!m_settings)
        return;
    m_settings->Remove(kGroup);
    const int count = QColorDialog::customCount();
    m_settings->SetInt(Key("ColorsCount"), count);
    for (int i = 0; i < count; ++i)
        m_settings->SetString(ColorKey(i), Util::QStringToUtf8(QColorDialog::customColor(i).name()));
}

} // namespace Orvane::App
