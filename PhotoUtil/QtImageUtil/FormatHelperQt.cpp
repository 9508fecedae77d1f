#include "PhotoUtil/QtImageUtil/FormatHelperQt.h"

#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"

#include "ConfBridge/IFormatFile.h"
#include "DataAids/FormatGroups.h"
#include "LocaleKit/ILocalizationManager.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace Orvane::PhotoUtil {

namespace {

/// The localisation domain and translation context of the framework's names.
const char* const CORE_DOMAIN = "core";

typedef FormatHelperQt::FormatSettingsList FormatSettingsList;

/// The first object of the list with that class id, or null.
boost::intrusive_ptr<IFormatSettings> FindByClassId(const FormatSettingsList& settings, const std::string& classId)
{
    for (const auto& setting : settings) {
        if (setting && setting->GetClassId() == classId)
            return setting;
    }
    return nullptr;
}

/// Replaces the first object of the list with that class id; false when
/// there is none.
bool ReplaceByClassId(FormatSettingsList& settings, const std::string& classId,
                      const boost::intrusive_ptr<IFormatSettings>& replacement)
{
    for (auto& setting : settings) {
        if (setting && setting->GetClassId() == classId) {
            setting = replacement;
            return true;
        }
    }
    return false;
}

/// "|ext|ext|...|" of every openable extension.
const QString& OpenableExtensions()
{
    static const QString extensions = [] {
        QString list = FormatHelperQt::GetSupportedFormatExtensionsForGroup(Conf::IFormatFile::GROUP_ALL_IMAGES, " ");
        list.replace(QStringLiteral(" "), QString(), Qt::CaseSensitive);
        list.replace(QStringLiteral("*."), QStringLiteral("|"), Qt::CaseSensitive);
        list.append(QLatin1Char('|'));
        return list;
    }();
    return extensions;
}

} // namespace

bool FormatHelperQt::CanOpenFile(const QString& path, bool checkExistence)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // A bar would let one name match across entries of the list.
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('|')))
        return false;
    if (checkExistence && !info.exists())
        return false;
    return OpenableExtensions().contains(QStringLiteral("|%1|").arg(suffix), Qt::CaseInsensitive);
}

QString FormatHelperQt::GetSupportedFormatExtensionsForGroup(const std::string& group, const std::string& separator)
{
    std::vector<std::string> extensions = FormatHelper::GetSupportedFormatExtensionsForGroup(group);
    if (extensions.empty())
        extensions = Conf::GetSupportedFormatExtensions(group);
    std::string patterns;
    for (const std::string& extension : extensions)
        patterns += "*." + extension + separator;
    if (!patterns.empty())
        patterns.pop_back();
    return QString::fromUtf8(patterns.data(), static_cast<int>(patterns.size()));
}

QString FormatHelperQt::GetExtFilterForOpenImagesDialog(bool addAllFilesFilter)
{
    const std::string group = Conf::IFormatFile::GROUP_ALL_IMAGES;
    const std::string title = Core::GetLocalizationManagerForDomain(CORE_DOMAIN)->Translate(group);
    const std::string tip = Conf::GetFormatExtentionTip(group);

    QString filter = QString::fromUtf8(title.data(), static_cast<int>(title.size()));
    filter += QStringLiteral(" (");
    if (!tip.empty()) {
        filter += QString::fromLatin1(tip.data(), static_cast<int>(tip.size()));
        filter += QStringLiteral(") (");
    }
    filter += GetSupportedFormatExtensionsForGroup(group, " ");
    filter += QLatin1Char(')');
    if (addAllFilesFilter) {
        filter += QStringLiteral(";;");
        filter += QCoreApplication::translate(CORE_DOMAIN, "All Files");
        filter += QStringLiteral(" (*.*)");
    }
    return filter;
}

QString FormatHelperQt::GetExtFilterForFormatName(const std::string& formatName, const std::string& separator,
                                                  bool appendPatterns, const std::string& patternPrefix)
{
    const FormatHelper::Format& format = FormatHelper::GetFormatDescription(formatName, true);
    const std::vector<std::string>& extensions = format.second.extensions;
    const QString separatorText = QString::fromStdString(separator);
    QString patterns;
    for (size_t i = 0; i < extensions.size(); ++i) {
        const QString extension = QString::fromStdString(extensions[i]);
        patterns +=
            i == 0 ? QStringLiteral("*.%1").arg(extension) : QStringLiteral("%2*.%1").arg(extension, separatorText);
    }
    QString filter =
        QStringLiteral("%1 %2 (%3)").arg(QStringLiteral("Image"), QString::fromStdString(formatName), patterns);
    if (appendPatterns)
        filter += QStringLiteral("%2%1").arg(patterns, QString::fromStdString(patternPrefix));
    return filter;
}

QString FormatHelperQt::GetExtFilterForExtension(const std::string& extension, bool forSaving)
{
    const FormatHelper::Format& format = FormatHelper::GetFormatDescriptionForExtension(extension, false);
    const bool useJpeg = format.first.empty() || (forSaving && format.second.readOnly);
    return GetExtFilterForFormatName(useJpeg ? FormatHelper::FORMAT_JPEG : format.first, " ", false, " ");
}

QString FormatHelperQt::GetExtFilterForSaveDialog()
{
    QString patterns;
    for (const FormatHelper::Format& format : FormatHelper::Formats()) {
        if (format.second.readOnly)
            continue;
        for (const std::string& extension : format.second.extensions)
            patterns += QStringLiteral(" *.%1").arg(QString::fromStdString(extension));
    }
    return patterns;
}

QString FormatHelperQt::GetSupportsTransparencyFormats()
{
    QString names;
    for (const FormatHelper::Format& format : FormatHelper::Formats()) {
        if (format.second.supportsTransparency && !format.second.readOnly)
            names += QStringLiteral("%1, ").arg(QString::fromStdString(format.first));
    }
    names.chop(2);
    return names;
}

FormatSettingsList FormatHelperQt::GetSaveOptionsDefault(const std::string& formatName,
                                                         const FormatSettingsList& settings)
{
    FormatSettingsList result;
    const FormatHelper::Format& format = FormatHelper::GetFormatDescription(formatName, false);
    if (format.first.empty())
        return result;
    for (const auto& entry : format.second.defaultSettings) {
        boost::intrusive_ptr<IFormatSettings> clone = entry.first->Clone();
        result.push_back(clone);
        const boost::intrusive_ptr<IFormatSettings> replacement =
            entry.second.empty() ? nullptr : FindByClassId(settings, entry.second);
        if (replacement)
            clone->CopyFromReplacement(replacement);
        else
            clone->SetDefaultValue(format.first);
    }
    return result;
}

FormatSettingsList FormatHelperQt::SetSaveSettings(const std::string& extension, const FormatSettingsList& settings)
{
    FormatSettingsList result;
    const FormatHelper::Format& format = FormatHelper::GetFormatDescriptionForExtension(extension, false);
    if (format.first.empty())
        return result;
    for (const auto& entry : format.second.defaultSettings) {
        boost::intrusive_ptr<IFormatSettings> clone = entry.first->Clone();
        result.push_back(clone);
        if (const auto same = FindByClassId(settings, clone->GetClassId())) {
            result.back() = same->Clone();
            continue;
        }
        const boost::intrusive_ptr<IFormatSettings> replacement =
            entry.second.empty() ? nullptr : FindByClassId(settings, entry.second);
        if (replacement)
            clone->CopyFromReplacement(replacement);
        else
            clone->SetDefaultValue(format.first);
    }
    return result;
}

void FormatHelperQt::SetFormatSettingForFormat(FormatSettingsList& settings,
                                               const boost::intrusive_ptr<IFormatSettings>& setting,
                                               const std::string& formatName)
{
    if (!setting)
        return;
    if (ReplaceByClassId(settings, setting->GetClassId(), setting))
        return;
    const FormatHelper::Format& format = FormatHelper::GetFormatDescription(formatName, false);
    for (const auto& entry : format.second.defaultSettings) {
        if (!entry.second.empty() && ReplaceByClassId(settings, entry.second, setting))
            return;
    }
    settings.push_back(setting);
}

FormatSettingsList FormatHelperQt::FilterSaveOptions(const std::string& codecId, const FormatSettingsList& settings)
{
    FormatSettingsList result = settings;
    const FormatHelper::Format& format = FormatHelper::GetFormatDescriptionForCodec(codecId, false);
    if (format.first.empty())
        return result;
    const auto ofFormat = [&format](const boost::intrusive_ptr<IFormatSettings>& setting) {
        if (!setting)
            return false;
        for (const auto& entry : format.second.defaultSettings) {
            if (entry.first->GetClassId() == setting->GetClassId())
                return true;
        }
        return false;
    };
    result.erase(std::remove_if(result.begin(), result.end(), ofFormat), result.end());
    return result;
}

} // namespace Orvane::PhotoUtil
