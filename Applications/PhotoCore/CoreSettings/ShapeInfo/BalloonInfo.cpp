#include "Applications/PhotoCore/CoreSettings/ShapeInfo/BalloonInfo.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "ParamCore/Color.h"

namespace Orvane::PhotoCore {

template class ShapeInfoT<BalloonInfoDetails::RenderingType>;

namespace {

struct PresetColor
{
    const char* presetId;
    Proc::Color color;
};

// The fill colours of the balloon presets, which older versions did not store.
constexpr PresetColor kPresetColors[] = {
    {"brushstroke1", Proc::Color(198, 180, 205, 255)}, {"brushstroke2", Proc::Color(236, 196, 143, 255)},
    {"brushstroke3", Proc::Color(105, 175, 198, 255)}, {"brushstroke4", Proc::Color(191, 133, 139, 255)},
    {"brushstroke5", Proc::Color(165, 187, 227, 255)}, {"circle", Proc::Color(109, 186, 128, 255)},
    {"ellipse", Proc::Color(83, 126, 192, 255)},       {"halfcircle", Proc::Color(231, 189, 72, 255)},
    {"heart", Proc::Color(209, 81, 78, 255)},          {"ribbon1", Proc::Color(226, 92, 66, 255)},
    {"ribbon2", Proc::Color(221, 144, 175, 255)},      {"ribbon3", Proc::Color(165, 187, 227, 255)},
    {"shapedcircle1", Proc::Color::White(0)},          {"shapedcircle2", Proc::Color(100, 142, 221, 255)},
    {"sticker", Proc::Color(242, 190, 59, 255)},
};

} // namespace

BalloonInfo::BalloonInfo(IToolsId::Value tool) : ShapeInfoT(tool)
{
}

BalloonInfo::BalloonInfo(const BalloonInfo& other) : IRefCountable(), ShapeInfoT(other)
{
}

BalloonInfo& BalloonInfo::operator=(const BalloonInfo& other)
{
    ShapeInfoT::operator=(static_cast<const ShapeInfoT&>(other));
    return *this;
}

BalloonInfo::~BalloonInfo() = default;

BalloonInfo& BalloonInfo::operator=(const ShapeInfoBase& other)
{
    ShapeInfoT::operator=(other);
    return *this;
}

boost::intrusive_ptr<ShapeInfoBase> BalloonInfo::Clone() const
{
    return new BalloonInfo(*this);
}

BalloonInfo& BalloonInfo::ToBalloonInfo()
{
    return *this;
}

const BalloonInfo& BalloonInfo::ToBalloonInfo() const
{
    return *this;
}

void BalloonInfo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    ShapeInfoT::Deserialize(serializer);
    // "TextColor" marks a balloon of an older version, whose fill colour was
    // its preset's.
    if (!serializer->HasKey(SerializeNames::Keys::TEXT_COLOR))
        return;
    for (const PresetColor& preset : kPresetColors)
        if (presetId == preset.presetId) {
            renderingSettings.Color = preset.color;
            return;
        }
}

boost::intrusive_ptr<ShapeInfoBase> BalloonInfo::Create(IToolsId::Value tool)
{
    return new BalloonInfo(tool);
}

} // namespace Orvane::PhotoCore
