#pragma once

#include "ParamCore/CropInfo.h"
#include "ProcBridge/PlaneTemplate.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Painters::Details {

/// The soft outline painters draw their shape hard into a mask of its own,
/// feather it and merge it into the selection; these are those three steps.

/// The feathering of a shape whose outline box is `width` by `height`: the
/// brush smoothing in thousandths of the shorter side, capped so that a huge
/// shape does not ask for a blur wider than any image.
double SoftShapeSigma(unsigned int smooth, int64_t width, int64_t height);

/// Blurs the one-byte shape mask with a Gaussian of that deviation in both
/// directions, through the effect factory.
void FeatherSoftShape(const Proc::ICoreFactories* factories, boost::intrusive_ptr<Proc::IDataVideo>& shape,
                      double sigma);

/// Merges the shape into the mask: raising bytes to the shape's where it is
/// higher, or, with `lower`, lowering them to the shape's where it is lower.
/// Grows `changed` over every byte written; answers whether one was.
bool MergeSoftShape(const Proc::Details::PlaneTemplate<1>& shape, const Proc::Details::PlaneTemplate<0>& mask,
                    bool lower, Proc::CropInfo& changed);

/// Fills [x0, x1) x [y0, y1) with `value`, its corners rounded to quarter
/// discs of radius ceil(min(w, h) / 2 * radiusPct / 100); radius 0 % gives a
/// plain rectangle, 100 % on a square a disc. The corners must lie in the
/// plane, x0 <= x1 and y0 <= y1.
void DrawRoundedRectangle(const Proc::Details::PlaneTemplate<0>& plane, int x0, int y0, int x1, int y1, int radiusPct,
                          uint8_t value);

} // namespace Orvane::PhotoCore::Painters::Details
