#include "Applications/PhotoCore/CoreUtil/WorkingFormatConverter.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

namespace Orvane::PhotoCore::CoreUtil {

WorkingFormatConverter WorkingFormatConverter::Create(const boost::intrusive_ptr<Proc::IEffectFactory>& effects)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        effects->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT, {});
    converter->SetSettings(Proc::SettingsColorspaceConverter(std::vector<PixFmt>{PIX_FMT_ARGB}, true));
    return WorkingFormatConverter(std::move(converter));
}

WorkingFormatConverter::WorkingFormatConverter(boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter)
    : m_converter(std::move(converter))
{
}

WorkingFormatConverter::~WorkingFormatConverter() = default;

boost::intrusive_ptr<Proc::IDataVideo>
WorkingFormatConverter::Convert(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    boost::intrusive_ptr<Proc::IDataVideo> result = frame;
    if (!result)
        return result;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_converter->Process(result);
    return result;
}

Core::Property WorkingFormatConverter::GetStatistic() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_converter->GetStatistic();
}

} // namespace Orvane::PhotoCore::CoreUtil
