#include "Applications/PhotoCore/Core/Details/CoreTracker.h"

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreUtil/StatisticParameters.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "XylException/Exception.h"

#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore::Details {

namespace {

using Handler = IStatisticsEventHandler;

const std::string& YesNo(bool value)
{
    return value ? Handler::VAL_YES : Handler::VAL_NO;
}

std::string DescribeCurrentException()
{
    try {
        throw;
    } catch (const Exception& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        return description ? *description : "unknown error";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

void CoreTracker::AddSaveParameters(const IPhotoCoreUndo& undo, Parameters& out)
{
    const std::pair<ShapeType, const std::string*> shapeKeys[] = {
        {ShapeType::Arrow, &Handler::KEY_SAVING_IMAGE_ADDED_ARROWS},
        {ShapeType::Line, &Handler::KEY_SAVING_IMAGE_ADDED_LINES},
        {ShapeType::Rectangle, &Handler::KEY_SAVING_IMAGE_ADDED_FRAMES},
        {ShapeType::Marker, &Handler::KEY_SAVING_IMAGE_ADDED_HIGHLIGHTERS},
        {ShapeType::Text, &Handler::KEY_SAVING_IMAGE_ADDED_TEXTS},
    };
    const std::pair<const std::string*, const std::string*> stepKeys[] = {
        {&Proc::SettingsEffectCrop::CLASS_ID, &Handler::KEY_SAVING_IMAGE_CROPPED},
        {&Handler::NAME_COPYPASTE_APPLIED, &Handler::KEY_SAVING_IMAGE_ACT_AFTER_SELECT},
    };

    Parameters parameters;
    for (const auto& row : shapeKeys)
        parameters[*row.second] = YesNo(undo.GetVisibleShapesCount(row.first) != 0);
    parameters[Handler::KEY_SAVING_IMAGE_ADDED_EDITED] = YesNo(undo.HasChanges());

    // Steps past the current one are kept for redo but are not in the image.
    std::vector<std::string> names;
    const uint32_t current = undo.GetCurrentStep();
    for (uint32_t step = 0; step <= current; ++step) {
        const std::string& name =
            undo.GetSettings(static_cast<int>(step)).SettingsEffects().StatisticsSettings().GetName();
        if (!name.empty())
            names.push_back(name);
    }
    for (const auto& row : stepKeys)
        parameters[*row.second] = YesNo(std::find(names.begin(), names.end(), *row.first) != names.end());

    std::string eventName = Handler::NAME_SAVING_IMAGE;
    Parameters shaped;
    if (!MakeStatisticParameters(eventName, parameters, shaped))
        return;
    for (auto& entry : shaped)
        out.insert(std::move(entry));
}

CoreTracker::Parameters CoreTracker::MakeErrorParameters(const IPhotoCoreUndo* undo, const std::string& fileName)
{
    Parameters parameters;
    try {
        if (!undo)
            throw std::logic_error("No image is open");
        const Conf::FrameInfo info = undo->GetVideoInfo(-1);
        parameters[Handler::KEY_FILE_NAME] = fileName;
        parameters["WIDTH"] = std::to_string(info.width);
        parameters["HEIGHT"] = std::to_string(info.height);
    } catch (...) {
        const std::string text = DescribeCurrentException();
        LOG(WARNING) << "Cannot get error parameters: " << text;
        parameters[Handler::KEY_ERROR] = text;
    }
    return parameters;
}

} // namespace Orvane::PhotoCore::Details
