#include "Applications/PhotoCore/CoreUtil/CustomFrameSetter.h"

#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "MediaKinds/DataVideoFF.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::CoreUtil {

using SerializeNames::Keys;

CustomFrameSetter::CustomFrameSetter(const boost::intrusive_ptr<IPhotoCoreUndo>* undo) : m_undo(undo)
{
}

CustomFrameSetter::~CustomFrameSetter() = default;

void CustomFrameSetter::Apply(const boost::intrusive_ptr<CustomFrameSettings>& settings,
                              const std::vector<ShapeInfo>& shapes)
{
    IPhotoCoreUndo& undo = **m_undo;
    const boost::intrusive_ptr<Proc::IDataVideo> frame =
        Proc::DataVideoFF::Create(settings->GetPixFmt(), settings->GetFrameInfo());
    frame->Fill(settings->GetColor());
    SettingsCore state;
    state.SettingsGeneral().SetFileName(settings->GetFileName());
    state.SetCustomFrameSettings(settings);

    RAII::UndoTransactionGuard transaction(*undo.GetTransactionManager(), true);
    m_hiddenShapes = undo.GetShapes(ShapeType::All);
    SetShapesVisible(false);
    if (shapes.empty())
        undo.AddStep(state, frame, nullptr, MaskInfo());
    else
        undo.AddStepWithShapes(state, frame, shapes);
}

void CustomFrameSetter::Revert(const ResetSettings& reset)
{
    IPhotoCoreUndo& undo = **m_undo;
    RAII::UndoTransactionGuard transaction(*undo.GetTransactionManager(), true);
    undo.Reset(reset);
    SetShapesVisible(true);
    m_hiddenShapes.clear();
}

void CustomFrameSetter::SetShapesVisible(bool visible)
{
    IPhotoCoreUndo& undo = **m_undo;
    for (const ShapeInfo& hidden : m_hiddenShapes) {
        // A copy of its own: the stored handles keep the shapes as they were.
        ShapeInfo shape(hidden.GetImpl());
        shape.GetImpl().visible = visible;
        shape.GetImpl().SetCurrentTool(undo.GetCurrentState().GetCurrentTool());
        undo.UpdateShape(shape, nullptr);
    }
}

void CustomFrameSetter::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> items = serializer->CreateCollection(Keys::ITEMS);
    for (const ShapeInfo& shape : m_hiddenShapes)
        items->Add()->Set(Keys::ITEM, shape);
}

void CustomFrameSetter::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items = serializer->GetCollection(Keys::ITEMS);
    if (!items)
        return;
    const uint64_t count = items->Count();
    for (uint64_t i = 0; i < count; ++i) {
        ShapeInfo shape;
        if (items->GetItem(i)->Get(Keys::ITEM, shape))
            m_hiddenShapes.push_back(std::move(shape));
    }
}

} // namespace Orvane::PhotoCore::CoreUtil
