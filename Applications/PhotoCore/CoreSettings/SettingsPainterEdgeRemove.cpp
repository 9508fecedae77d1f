#include "Applications/PhotoCore/CoreSettings/SettingsPainterEdgeRemove.h"

namespace Orvane::PhotoCore {

SettingsPainterEdgeRemove::SettingsPainterEdgeRemove()
{
    SetMaskMode(MaskMode(1));
}
SettingsPainterEdgeRemove::SettingsPainterEdgeRemove(const SettingsPainterEdgeRemove& other) = default;
SettingsPainterEdgeRemove& SettingsPainterEdgeRemove::operator=(const SettingsPainterEdgeRemove& other) = default;
SettingsPainterEdgeRemove::~SettingsPainterEdgeRemove() = default;

boost::intrusive_ptr<SettingsPainterEdgeRemove> SettingsPainterEdgeRemove::Create()
{
    return boost::intrusive_ptr<SettingsPainterEdgeRemove>(new SettingsPainterEdgeRemove());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEdgeRemove::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEdgeRemove::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterEdgeRemove(*this));
}

const std::string& SettingsPainterEdgeRemove::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
