#pragma once

#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// An effect that hands every frame back as it came. The frame uploader and
/// downloader are such effects here: frames live in system memory only, and
/// no OpenGL implementation is listed that would need them on the device.
template <class TSettings>
class IdentityEffect final : public FrameworkEffect<IOneInputEffectVideo, TSettings>
{
public:
    IdentityEffect() = default;
    void Process(boost::intrusive_ptr<IDataVideo>&) override { this->CountFrame(); }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&) override {}

private:
    ~IdentityEffect() override = default;
};

} // namespace Orvane::Proc
