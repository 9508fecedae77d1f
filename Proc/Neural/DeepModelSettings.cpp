#include "Proc/Neural/DeepModelSettings.h"

#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"

#include "GlimmoraDeepNeuralModel/PrepareTensor.h"

namespace Orvane::Proc::Neural {

ImageTensorFormat ImageTensorFormatOf(const BaseSettingsDeepNeuralModel& settings)
{
    ImageTensorFormat format;
    format.width = settings.GetInputWidth();
    format.height = settings.GetInputHeight();
    format.channels = settings.GetInputChannels();
    format.normalize = settings.GetDoNormalizeInput();
    format.swapRedBlue = settings.GetSwapRB();
    return format;
}

std::vector<float> PrepareTensor(const BaseSettingsDeepNeuralModel& settings, const IDeepNeuralModel::Plane& plane)
{
    return PrepareTensor(ImageTensorFormatOf(settings), plane);
}

void RunPointSegmentation(const IDeepNeuralModel& model, std::vector<float>& output,
                          const BaseSettingsDeepNeuralModel& settings, const std::vector<float>& image,
                          const std::vector<float>& previousMask, const std::vector<float>& positive,
                          const std::vector<float>& negative)
{
    model.RunPointSegmentation(output, ImageTensorFormatOf(settings), image, previousMask, positive, negative);
}

} // namespace Orvane::Proc::Neural
