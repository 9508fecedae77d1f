#pragma once

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Testing {

/// The frames of the core's frame, background and preview tests read as
/// colours, whatever pixel format they come in.
class CoreFrames
{
public:
    /// The frame as packed B, G, R, A (a copy; the frame stays as it is).
    static boost::intrusive_ptr<Proc::IDataVideo> AsBgra(const Proc::ICoreFactories& factories,
                                                         const boost::intrusive_ptr<Proc::IDataVideo>& frame)
    {
        boost::intrusive_ptr<Proc::IDataVideo> copy = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        PhotoCore::RunEffectWithSettings(&factories, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true), copy,
                                         nullptr);
        return copy;
    }

    static Proc::Color Pixel(const Proc::ICoreFactories& factories, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                             uint32_t x, uint32_t y)
    {
        const boost::intrusive_ptr<const Proc::IDataVideo> bgra = AsBgra(factories, frame);
        const uint8_t* p = bgra->GetPlane(0).GetOffsetPtr(x * 4, y);
        return Proc::Color(p[2], p[1], p[0], p[3]);
    }

    /// Whether two frames show the same colours, pixel by pixel.
    static bool SamePicture(const Proc::ICoreFactories& factories, const boost::intrusive_ptr<Proc::IDataVideo>& a,
                            const boost::intrusive_ptr<Proc::IDataVideo>& b)
    {
        if (!a || !b)
            return a == b;
        const boost::intrusive_ptr<const Proc::IDataVideo> left = AsBgra(factories, a);
        const boost::intrusive_ptr<const Proc::IDataVideo> right = AsBgra(factories, b);
        const Conf::FrameInfo info = left->GetFrameInfo();
        if (info.width != right->GetFrameInfo().width || info.height != right->GetFrameInfo().height)
            return false;
        for (uint32_t y = 0; y < info.height; ++y)
            for (uint32_t x = 0; x < info.width * 4; ++x)
                if (left->GetPlane(0).GetOffsetPtr(x, y)[0] != right->GetPlane(0).GetOffsetPtr(x, y)[0])
                    return false;
        return true;
    }
};

} // namespace Orvane::Testing
