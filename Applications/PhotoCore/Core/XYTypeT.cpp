#include "Applications/PhotoCore/Core/XYTypeT.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore {

template <class Default>
void XYTypeT<Default>::SerializeImpl(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer,
                                     const std::string& prefix) const
{
    if (!IsNearlyEqual(X, DEFAULT_VALUE))
        serializer->Set(prefix + SerializeNames::Keys::SUFFIX_X, X);
    if (!IsNearlyEqual(Y, DEFAULT_VALUE))
        serializer->Set(prefix + SerializeNames::Keys::SUFFIX_Y, Y);
}

template <class Default>
void XYTypeT<Default>::DeserializeImpl(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                                       const std::string& prefix)
{
    X = serializer->Get(prefix + SerializeNames::Keys::SUFFIX_X, X);
    Y = serializer->Get(prefix + SerializeNames::Keys::SUFFIX_Y, Y);
}

template class XYTypeT<Proc::Z<double, 0, 1, void>>;
template class XYTypeT<Proc::Z<double, 1, 1, void>>;

} // namespace Orvane::PhotoCore
