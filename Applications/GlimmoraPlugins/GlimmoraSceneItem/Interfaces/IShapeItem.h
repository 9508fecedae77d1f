#pragma once

namespace Orvane::PhotoCore {
class ShapeInfoBase;
}

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The main item of a text or balloon group as its group sees it. The text
/// tool implements it; the four operations with neutral names keep their
/// places for the text tool's own use and do nothing unless it overrides them.
class IShapeItem
{
public:
    virtual double TextToolValue() const { return 0.0; }
    /// Grows the figure by the increment; 0 re-applies the current size.
    virtual void Resize(double increment) = 0;
    /// Takes over a member shape's settings.
    virtual void Setup(const PhotoCore::ShapeInfoBase& settings) = 0;
    virtual void SetOpacity(int alpha) = 0;
    virtual void TextToolUpdateFirst() {}
    virtual void TextToolUpdateSecond() {}
    virtual PhotoCore::ShapeInfoBase& GetSettings() = 0;
    virtual const PhotoCore::ShapeInfoBase& GetSettings() const = 0;
    virtual void TextToolUpdateThird() {}
    virtual ~IShapeItem() = default;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
