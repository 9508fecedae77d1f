#pragma once

#include "ParamCore/SettingsEffectRotate.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffect.h"

namespace Orvane::Proc {

/// Turns a frame clockwise by any angle about its centre, into a new frame.
///
/// The result's size comes from the output-size mode: OUTPUT_SIZE_SAME keeps
/// the frame's size, OUTPUT_SIZE_CUSTOM takes the settings' width and height,
/// OUTPUT_SIZE_INSCRIBED the largest rectangle of the frame's proportions that
/// the turned picture covers completely (a straightened photo without
/// corners), OUTPUT_SIZE_BOUNDING the smallest that holds the whole turned
/// picture. What the picture leaves uncovered takes the settings' colour, its
/// alpha included where the format has one. Quarter turns whose size matches
/// are exact pixel moves; other angles sample bilinearly or, when asked, the
/// nearest pixel (always for palette indices). An angle of 0 that keeps the
/// size passes the frame unchanged.
class RotateEffect final : public FrameworkEffect<IOneInputEffectVideo, SettingsEffectRotate>
{
public:
    RotateEffect();
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

    /// The size a frame of `in` becomes under `settings`. Throws
    /// Proc::EffectException for a custom size that is not above 0 or an angle
    /// that is not finite.
    static Conf::FrameInfo TargetSize(const SettingsEffectRotate& settings, const Conf::FrameInfo& in);

private:
    ~RotateEffect() override;
};

} // namespace Orvane::Proc
