#include "ParamCore/SettingsColorspaceConverter.h"

namespace Orvane::Proc {

SettingsColorspaceConverter::SettingsColorspaceConverter() = default;

SettingsColorspaceConverter::SettingsColorspaceConverter(PixFmt target, bool alpha) : pixFmts{target}, hasAlpha(alpha)
{
}

SettingsColorspaceConverter::SettingsColorspaceConverter(const std::vector<PixFmt>& targets, bool alpha)
    : pixFmts(targets), hasAlpha(alpha)
{
}

SettingsColorspaceConverter::SettingsColorspaceConverter(const SettingsColorspaceConverter&) = default;
SettingsColorspaceConverter& SettingsColorspaceConverter::operator=(const SettingsColorspaceConverter&) = default;
SettingsColorspaceConverter::~SettingsColorspaceConverter() = default;

bool SettingsColorspaceConverter::IsEmpty() const
{
    return pixFmts.empty();
}

bool SettingsColorspaceConverter::operator==(const SettingsColorspaceConverter& other) const
{
    return pixFmts == other.pixFmts && padColor == other.padColor && hasAlpha == other.hasAlpha;
}

void SettingsColorspaceConverter::AddPixFmt(PixFmt format)
{
    pixFmts.push_back(format);
}

void SettingsColorspaceConverter::SetPadColor(unsigned char red, unsigned char green, unsigned char blue)
{
    padColor = {red, green, blue};
}

} // namespace Orvane::Proc
