#include "Applications/PhotoCore/Undo/ShapeUndoItem.h"

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"

#include <boost/format.hpp>

#include <cmath>
#include <utility>

namespace Orvane::PhotoCore {

namespace {

const char* const SHAPE_UNDO_ITEM_SOURCE = "Applications/PhotoCore/Undo/ShapeUndoItem";

/// A value of its own: handles share their shape, and a step must not change
/// when its caller or a handler goes on editing the shape it was given.
ShapeInfo Detached(const ShapeInfo& value)
{
    return ShapeInfo(value.GetImpl());
}

} // namespace

ShapeUndoItem::ShapeUndoItem(FrameStorage* storage, const ShapeInfo& shape)
    : TUndoImplTop(storage), m_name((boost::format("Item_%08d") % shape.GetImpl().index).str())
{
    ShapeInfo absent = Detached(shape);
    absent.GetImpl().visible = false;
    absent.GetImpl().SetSaved(true);
    Push(absent);
    Push(shape);
}

ShapeUndoItem::ShapeUndoItem(FrameStorage* storage, std::string name) : TUndoImplTop(storage), m_name(std::move(name))
{
}

ShapeUndoItem::~ShapeUndoItem() = default;

bool ShapeUndoItem::Push(const ShapeInfo& value)
{
    TUndoImpl::Push(Detached(value));
    const ShapeInfoBase& pushed = GetItem(-1).GetInfo().GetImpl();
    if (GetCurrentIndex() < 2 || pushed.visible || pushed.IsSaved())
        return true;

    const int previous = GetCurrentIndex() - 1;
    bool visibleRunSaved = false;
    for (int i = previous; i >= 0 && GetItem(i).GetInfo().GetImpl().visible; --i)
        visibleRunSaved = visibleRunSaved || GetItem(i).GetInfo().GetImpl().IsSaved();
    if (!GetItem(previous).GetInfo().GetImpl().visible || !visibleRunSaved)
        SetSaved(true);
    return true;
}

void ShapeUndoItem::Undo()
{
    if (!CanUndo())
        return;
    // The tool of the step being undone, the higher of the two.
    const IToolsId::Value tool = GetItem(-1).GetInfo().GetImpl().GetCurrentToolID();
    TUndoImpl::Undo();
    PublishShape(3, __LINE__);
    PublishTool(tool, __LINE__);
}

void ShapeUndoItem::Redo()
{
    if (!CanRedo())
        return;
    TUndoImpl::Redo();
    PublishShape(4, __LINE__);
    PublishTool(GetItem(-1).GetInfo().GetImpl().GetCurrentToolID(), __LINE__);
}

const std::string& ShapeUndoItem::GetName() const
{
    return m_name;
}

void ShapeUndoItem::DiscardRedo()
{
    TUndoImpl::DiscardRedo();
}

uint32_t ShapeUndoItem::GetMaxFrameIndex() const
{
    return TUndoImpl::GetMaxFrameIndex();
}

bool ShapeUndoItem::IsSaved() const
{
    return GetCurrentIndex() < 0 || GetItem(-1).GetInfo().GetImpl().IsSaved();
}

void ShapeUndoItem::SetSaved(bool saved)
{
    if (GetCurrentIndex() < 0)
        return;
    ShapeInfo value = Detached(GetItem(-1).GetInfo());
    value.GetImpl().SetSaved(saved);
    GetItem(-1).GetInfo() = std::move(value);
}

void ShapeUndoItem::ResetTextOffsets()
{
    if (GetCurrentIndex() < 0 || GetItem(-1).GetInfo().GetImpl().GetShapeType() != ShapeType::Text)
        return;
    // The text model keeps no mark that stops the walk: every step is reset.
    for (int i = static_cast<int>(GetCount()) - 1; i >= 0; --i) {
        TextInfo& text = GetItem(i).GetInfo().GetImpl().ToTextInfo();
        text.renderingSettings.LayoutWidth = 0.0;
        text.renderingSettings.LayoutHeight = 0.0;
    }
    const TextInfo& current = GetItem(-1).GetInfo().GetImpl().ToTextInfo();
    if (std::fabs(current.renderingSettings.LayoutWidth) <= 1e-5
        && std::fabs(current.renderingSettings.LayoutHeight) <= 1e-5) {
        const IDrawerEventHandler::DrawerEventShapeItem event{
            {SHAPE_UNDO_ITEM_SOURCE, "", __LINE__}, Detached(GetItem(-1).GetInfo()), 8};
        NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeShapeItem(event); });
    }
}

void ShapeUndoItem::PublishShape(uint32_t changeKind, int line)
{
    const IDrawerEventHandler::DrawerEventShapeItem shape{
        {SHAPE_UNDO_ITEM_SOURCE, "", line}, Detached(GetItem(-1).GetInfo()), changeKind};
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeShapeItem(shape); });
    const IDrawerEventHandler::DrawerEventChangeToSave save{{SHAPE_UNDO_ITEM_SOURCE, "", line}};
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeToSave(save); });
}

void ShapeUndoItem::PublishTool(IToolsId::Value tool, int line)
{
    const IDrawerEventHandler::DrawerEventToolIdChange event{{SHAPE_UNDO_ITEM_SOURCE, "", line}, tool};
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleToolIdChange(event); });
}

} // namespace Orvane::PhotoCore
