#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RenameSettings.h"

#include <boost/throw_exception.hpp>

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace Orvane::Glimmora {

RenameSettings::RenameSettings(const QString& text, const QString& number) : m_text(text)
{
    SetNumber(number);
}

RenameSettings::RenameSettings(const RenameSettings& other) = default;
RenameSettings::RenameSettings(RenameSettings&& other) noexcept = default;
RenameSettings& RenameSettings::operator=(const RenameSettings& other) = default;
RenameSettings& RenameSettings::operator=(RenameSettings&& other) noexcept = default;
RenameSettings::~RenameSettings() = default;

RenameSettingsMode RenameSettings::GetMode() const
{
    return m_mode;
}

RenameSettings::Where RenameSettings::GetWhere() const
{
    return m_where;
}

RenameSettings& RenameSettings::SetMode(RenameSettingsMode mode)
{
    m_mode = mode;
    return *this;
}

RenameSettings& RenameSettings::SetWhere(Where where)
{
    m_where = where;
    return *this;
}

RenameSettings& RenameSettings::SetText(const QString& text)
{
    m_text = text;
    return *this;
}

RenameSettings& RenameSettings::SetNumber(const QString& number)
{
    m_startNumber = number.toInt(nullptr, 10);
    m_numberWidth = number.length();
    m_counter = m_startNumber;
    return *this;
}

bool RenameSettings::IsMutable() const
{
    return m_mode == RenameSettingsMode::Number;
}

void RenameSettings::Reset() const
{
    m_counter = m_startNumber;
}

QString RenameSettings::operator()(const QString& path, const QDateTime& time) const
{
    const QFileInfo file(path);
    QString directory = file.dir().path();
    if (directory == QLatin1String("."))
        directory.clear();
    if (!directory.isEmpty())
        directory += QDir::separator();
    QString extension = file.suffix();
    if (!extension.isEmpty())
        extension.prepend(QLatin1Char('.'));
    const QString generated = Generate(time);
    const QString baseName = Generate(file.completeBaseName(), generated);
    return QDir::cleanPath(directory + baseName + extension);
}

QString RenameSettings::Generate(const QDateTime& time) const
{
    switch (m_mode) {
    case RenameSettingsMode::Text:
        return m_text;
    case RenameSettingsMode::Number:
        return QString("%1").arg(m_counter++, m_numberWidth, 10, QLatin1Char('0'));
    case RenameSettingsMode::Date:
        return time.toString("yyyy_MM_dd");
    case RenameSettingsMode::DateTime:
        return time.toString("yyyy_MM_dd-hh_mm_ss");
    }
    BOOST_THROW_EXCEPTION(std::logic_error("Unknown rename mode"));
}

QString RenameSettings::Generate(const QString& baseName, const QString& generated) const
{
    // Both filled in one pass, so that a "%1" inside a name stays literal.
    switch (m_where) {
    case Before:
        return QString("%1_%2").arg(generated, baseName);
    case After:
        return QString("%2_%1").arg(generated, baseName);
    case Replace:
        return generated;
    }
    BOOST_THROW_EXCEPTION(std::logic_error("Unknown where type"));
}

} // namespace Orvane::Glimmora
