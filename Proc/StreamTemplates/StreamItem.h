#pragma once

namespace Orvane::Proc {

class IDataVideo;
class IStreamVideo;

/// The item a stream interface hands out.
template <class TStream>
struct StreamItem;

template <>
struct StreamItem<IStreamVideo>
{
    typedef IDataVideo Type;
};

} // namespace Orvane::Proc
