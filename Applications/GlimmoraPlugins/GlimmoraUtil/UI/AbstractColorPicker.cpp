#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractColorPicker.h"

namespace Orvane::Glimmora {

AbstractColorPicker::AbstractColorPicker() : QObject(nullptr)
{
}

AbstractColorPicker::AbstractColorPicker(QObject* parent) : QObject(parent)
{
}

AbstractColorPicker::~AbstractColorPicker() = default;

} // namespace Orvane::Glimmora
