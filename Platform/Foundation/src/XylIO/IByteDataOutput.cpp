#include "XylIO/IByteDataOutput.h"

namespace Orvane::Core {

IByteDataOutput::~IByteDataOutput() = default;

void IByteDataOutput::Cancel()
{
}

} // namespace Orvane::Core
