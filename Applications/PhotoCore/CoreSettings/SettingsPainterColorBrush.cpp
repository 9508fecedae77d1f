#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"

namespace Orvane::PhotoCore {

SettingsPainterColorBrush::SettingsPainterColorBrush() = default;
SettingsPainterColorBrush::SettingsPainterColorBrush(const SettingsPainterColorBrush& other) = default;
SettingsPainterColorBrush& SettingsPainterColorBrush::operator=(const SettingsPainterColorBrush& other) = default;
SettingsPainterColorBrush::~SettingsPainterColorBrush() = default;

boost::intrusive_ptr<SettingsPainterColorBrush> SettingsPainterColorBrush::Create()
{
    return boost::intrusive_ptr<SettingsPainterColorBrush>(new SettingsPainterColorBrush());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterColorBrush::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterColorBrush::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterColorBrush(*this));
}

const std::string& SettingsPainterColorBrush::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
