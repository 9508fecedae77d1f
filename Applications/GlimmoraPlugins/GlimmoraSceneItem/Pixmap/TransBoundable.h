#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ITransBoundable.h"
#include "GlimmoraSceneItemExport.h"

#include <memory>

namespace Orvane::Glimmora::GlimmoraSceneItem {

class ITransformProvider;

/// Whether a moved or rotated fragment still lies inside the image (the
/// scene rectangle), and the region of its whole outline when it does not.
/// The answer is cached until Update, which deriving classes call whenever
/// the fragment's geometry changes; HasRegion and GetTransBoundRect report
/// the last evaluation without making a new one.
class GLIMMORASCENEITEM_EXPORT TransBoundable : public virtual ITransBoundable
{
public:
    ~TransBoundable() override;

    QColor GetPadColor() const override;
    bool IsInside() const override;
    bool HasRegion() const override;
    QRegion GetRegion() const override;
    QRectF GetTransBoundRect() const override;

protected:
    explicit TransBoundable(const ITransformProvider* provider);
    void Update();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
