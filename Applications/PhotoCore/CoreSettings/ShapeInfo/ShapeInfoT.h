#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"
#include "XylPointer/IRefCountable.h"

#include <typeinfo>

namespace Orvane::PhotoCore {

/// A shape of one kind: the shape base plus the kind's rendering type R, kept
/// by value as `renderingSettings`, which the tools read and change directly.
/// R derives from RenderingTypeBase, names its kind as R::SHAPE_TYPE, and
/// writes its keys flat into the shape's node after the base's.
/// The typed classes (TextInfo and the others) derive from an instance each.
template <class R>
class ShapeInfoT : public ShapeInfoBase
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

private:
    RefCountImpl m_refCount;

public:
    typedef R RenderingType;

    R renderingSettings;

    explicit ShapeInfoT(IToolsId::Value tool) : ShapeInfoBase(tool) {}
    /// The copy starts a reference count of its own.
    ShapeInfoT(const ShapeInfoT& other)
        : IRefCountable(), ShapeInfoBase(other), renderingSettings(other.renderingSettings)
    {
    }
    ~ShapeInfoT() override = default;

    ShapeInfoT& operator=(const ShapeInfoT& other)
    {
        if (&other != this) {
            ShapeInfoBase::operator=(other);
            m_refCount = other.m_refCount;
            renderingSettings = other.renderingSettings;
        }
        return *this;
    }

    /// Throws std::bad_cast for a shape of another kind, once the base part
    /// is assigned; the rendering type then stays as it was.
    ShapeInfoT& operator=(const ShapeInfoBase& other) override
    {
        if (&other == this)
            return *this;
        ShapeInfoBase::operator=(other);
        renderingSettings = dynamic_cast<const ShapeInfoT&>(other).renderingSettings;
        return *this;
    }

    bool operator==(const ShapeInfoBase& other) const override
    {
        // The kinds are equal once the base part is, so the cast holds.
        return ShapeInfoBase::operator==(other)
               && renderingSettings == dynamic_cast<const ShapeInfoT&>(other).renderingSettings;
    }

    ShapeType GetShapeType() const override { return R::SHAPE_TYPE; }
    const std::string& GetClassId() const override { return GetCreatorItem(R::SHAPE_TYPE).classId; }
    boost::intrusive_ptr<ShapeInfoBase> Clone() const override { return new ShapeInfoT(*this); }

    /// The rendering type as far as its Reset goes, then the base part.
    void Reset() override
    {
        renderingSettings.Reset();
        ShapeInfoBase::Reset();
    }
    bool IsSaved() const override { return renderingSettings.IsSaved(saved); }
    void Remove(bool clearTool) override { renderingSettings.Remove(*this, clearTool); }

    IRenderingType& RenderingSettings() override { return renderingSettings; }
    const IRenderingType& RenderingSettings() const override { return renderingSettings; }

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        ShapeInfoBase::Serialize(serializer);
        renderingSettings.Serialize(serializer);
    }

    /// Every key defaults to the current value, so a node without the
    /// rendering type's keys leaves it as it is.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override
    {
        ShapeInfoBase::Deserialize(serializer);
        renderingSettings.Deserialize(serializer);
    }
};

} // namespace Orvane::PhotoCore
