#pragma once

#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The frame geometry that drawable items (the overlay shapes) are laid out
/// on. Only some implementers keep one; DrawableItemHandler answers for the
/// others.
class GLIMMORAPHOTOCORE_EXPORT IDrawableItemHandler
{
public:
    IDrawableItemHandler() = default;
    IDrawableItemHandler(const IDrawableItemHandler&) = default;
    IDrawableItemHandler& operator=(const IDrawableItemHandler&) = default;
    virtual ~IDrawableItemHandler();

    virtual void SetDrawableFrameInfo(const Conf::FrameInfo& info) = 0;
    virtual const Conf::FrameInfo& GetDrawableFrameInfo() const = 0;
};

} // namespace Orvane::PhotoCore
