#pragma once

#include "ProcBridge/IProgressController.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class IVarInputEffectVideo;

/// A new matting for SettingsEffectMatting. Given a mask, a trimap (0
/// background, 255 foreground, 128 unknown) and the image, all of one size,
/// it re-estimates the mask at the trimap's unknown pixels: region by region
/// (TrimapRegions) by global sampling, smoothed by a guided filter that the
/// image steers. Inputs larger than 1920 pixels along their longer side are
/// matted scaled down, and the mask is scaled back to its own size. The
/// result is the mask (changed in place when nothing was scaled), or a null
/// frame when the trimap lacks foreground or background, or when a region
/// fails (failed notification; what earlier regions wrote stays). Fewer
/// than three inputs throw std::logic_error "invalid data count".
boost::intrusive_ptr<IVarInputEffectVideo> MattingCreator(const ICoreFactories* factories);

/// A new progress controller that reports nothing and never asks to stop,
/// with one reference: what the effects hold until they are given one.
boost::intrusive_ptr<Core::IProgressController> MakeProgressControllerStub();

} // namespace Orvane::Proc
