#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICoreFactories;
class ITwoInputEffectVideo;

/// A new segmentation for SettingsEffectSegmentation. The first frame, the
/// image, is replaced by a one-byte mask of the object: Alpha where the
/// algorithm's implementation (0 the segmentation network, 2 the grid graph
/// cut, 1 and 3 the module registered under ImplPhotoNames::OPENCV) found
/// the object and the image is not fully transparent, 0 elsewhere; the mask
/// can be smoothed by closings, keep the user's marks, or become a tinted
/// preview of the image in demo mode. The second frame holds the marks
/// (Foreground and Background bytes); with algorithm 2 or 3 and marks of
/// one kind only, the result is the marks themselves. Processing before
/// settings with an algorithm of 0 ... 3 throws Proc::EffectException
/// "Settings required". A stop request leaves the image as it was.
boost::intrusive_ptr<ITwoInputEffectVideo> SegmentationCreator(const ICoreFactories* factories);

} // namespace Orvane::Proc
