#include "ProcBridge/IDecoderCreator.h"

namespace Orvane::Proc {

IDecoderCreator::IDecoderCreator(const std::string& codecId, const std::string& implName, bool autoSelectable)
    : IImplInfo(codecId, implName), m_autoSelectable(autoSelectable)
{
}

IDecoderCreator::~IDecoderCreator() = default;

} // namespace Orvane::Proc
