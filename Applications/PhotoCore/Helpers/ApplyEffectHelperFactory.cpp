#include "Applications/PhotoCore/Helpers/ApplyEffectHelperFactory.h"

#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectCopySettingsHelper.h"
#include "Applications/PhotoCore/Helpers/BlendHelper.h"
#include "Applications/PhotoCore/Helpers/BlurBokeHelper.h"
#include "Applications/PhotoCore/Helpers/CropHelper.h"
#include "Applications/PhotoCore/Helpers/DenoiseOvercompleteWaveletHelper.h"
#include "Applications/PhotoCore/Helpers/InpaintHelper.h"
#include "Applications/PhotoCore/Helpers/PopArtHelper.h"
#include "Applications/PhotoCore/Helpers/RemoveBackgroundHelper.h"
#include "Applications/PhotoCore/Helpers/ResizeHelper.h"
#include "Applications/PhotoCore/Helpers/SegmentationHelper.h"
#include "Applications/PhotoCore/Helpers/ShapeCropHelper.h"
#include "Applications/PhotoCore/Helpers/TransposeHelper.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectDenoiseOvercompleteWavelet.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectPopArt.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAligner.h"
#include "Proc/Settings/Neural/SettingsEffectInpaint.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

namespace Orvane::PhotoCore::Helpers {

namespace {

using namespace std::placeholders;

constexpr HelperSettings::ApplySettings RUN_ON_MASK_NO_ALPHA =
    HelperSettings::APPLY_RUN_ON_MASK | HelperSettings::APPLY_NO_ALPHA;

ApplyEffectHelperFactory::Table MakeTable()
{
    return {
        {ApplyEffectHelperFactory::ALPHA_HELPER, &CreateAlphaHelper},
        {Proc::SettingsEffectBlurBokeh::CLASS_ID, &CreateBlurBokeHelper},
        {Proc::SettingsEffectCrop::CLASS_ID, &CreateCropHelper},
        {Proc::SettingsEffectDeepAdjuster::CLASS_ID, &CreateApplyEffectCopySettingsHelper},
        {Proc::SettingsEffectDeepAligner::CLASS_ID, &CreateApplyEffectCopySettingsHelper},
        {Proc::SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID, &CreateDenoiseOvercompleteWaveletHelper},
        {Proc::SettingsEffectEmpty::CLASS_ID, &CreateAlphaHelper},
        {Proc::SettingsEffectFaceDetection::CLASS_ID, &CreateApplyEffectCopySettingsHelper},
        {Proc::SettingsEffectImageBlender::CLASS_ID, &CreateBlendHelper},
        {Proc::SettingsEffectInpaint::CLASS_ID, &CreateInpaintHelper},
        {Proc::SettingsEffectPopArt::CLASS_ID, &CreatePopArtHelper},
        {Proc::SettingsEffectRemoveBackground::CLASS_ID, &CreateRemoveBackgroundHelper},
        {Proc::SettingsEffectSegmentation::CLASS_ID, &CreateSegmentationHelper},
        {Proc::SettingsEffectTranspose::CLASS_ID, &CreateTransposeHelper},
        {Proc::SettingsResizer::CLASS_ID, &ResizeHelper::Create},
        {Proc::SettingsColorspaceConverter::CLASS_ID,
         std::bind(&CreateApplyEffectHelper, _1, _2, _3, RUN_ON_MASK_NO_ALPHA)},
        {Proc::SettingsEffectAlphaExtractor::CLASS_ID,
         std::bind(&CreateApplyEffectHelper, _1, _2, _3, HelperSettings::APPLY_NO_ALPHA)},
        {Proc::SettingsEffectFlip::CLASS_ID, std::bind(&CreateApplyEffectHelper, _1, _2, _3, RUN_ON_MASK_NO_ALPHA)},
        {Proc::SettingsEffectRotate::CLASS_ID, std::bind(&CreateShapeCropHelper, _1, _2, _3, RUN_ON_MASK_NO_ALPHA)},
    };
}

} // namespace

const std::string ApplyEffectHelperFactory::ALPHA_HELPER{"applyEffectAlphaHelper"};

ApplyEffectHelperFactory::ApplyEffectHelperFactory(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                                   const boost::intrusive_ptr<IPhotoCoreUndo>& undo)
    : m_factories(factories), m_timer(&timer), m_undo(&undo)
{
}

const ApplyEffectHelperFactory::Table& ApplyEffectHelperFactory::GetTable()
{
    static const Table table = MakeTable();
    return table;
}

boost::intrusive_ptr<IApplyEffectHelper> ApplyEffectHelperFactory::Create(const std::string& classId) const
{
    for (const auto& row : GetTable())
        if (row.first.get() == classId)
            return row.second(m_factories, *m_timer, *m_undo);
    return CreateApplyEffectHelper(m_factories, *m_timer, *m_undo, HelperSettings::APPLY_KEEP_MASK);
}

} // namespace Orvane::PhotoCore::Helpers
