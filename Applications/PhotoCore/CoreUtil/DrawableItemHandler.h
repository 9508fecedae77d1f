#pragma once

#include "Applications/PhotoCore/Interfaces/IDrawableItemHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreVideoInfoProvider.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The drawable-frame answer of classes that keep no drawable frame: both
/// operations throw std::logic_error "Undefined operation", so that a caller
/// that reaches such a class learns it at once instead of laying shapes out on
/// a made-up frame. Classes that keep one override both.
class GLIMMORAPHOTOCORE_EXPORT DrawableItemHandler : public virtual IDrawableItemHandler,
                                                     public virtual IPhotoCoreVideoInfoProvider
{
public:
    DrawableItemHandler();
    DrawableItemHandler(const DrawableItemHandler& other);
    DrawableItemHandler(DrawableItemHandler&& other) noexcept;
    DrawableItemHandler& operator=(const DrawableItemHandler& other);
    DrawableItemHandler& operator=(DrawableItemHandler&& other) noexcept;
    ~DrawableItemHandler() override;

    void SetDrawableFrameInfo(const Conf::FrameInfo& info) override;
    const Conf::FrameInfo& GetDrawableFrameInfo() const override;
};

} // namespace Orvane::PhotoCore
