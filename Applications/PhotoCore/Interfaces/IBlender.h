#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"
#include "ParamCore/CropInfo.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore::Blender {

/// Turns a painted mask into a visible frame: the mask shown as coloured
/// selection marks, as a layer over the image, or as the image's alpha.
class GLIMMORAPHOTOCORE_EXPORT IBlender : public virtual IRefCountable
{
public:
    /// The record from which the blenders factory builds a blender, kept with
    /// every mask and stored with it.
    /// @code
    /// // The segmentation mask: a frame blender with an inverted range.
    /// const Blender::IBlender::Initializer initializer =
    ///     Blender::IBlender::Initializer(Blender::IBlender::Initializer::Frame, Proc::Color::White(), false)
    ///         .SetOpacity(166).SetRangeMin(255).SetRangeMax(0).SetHonestAlpha(true);
    /// @endcode
    struct GLIMMORAPHOTOCORE_EXPORT Initializer : public virtual PhotoUtil::ISerializable
    {
        /// The blender the factory builds. A stored record may bring any
        /// number; the factory shows a number it has no blender for through
        /// the palette blender.
        enum MaskType : int32_t
        {
            Palette = 0,
            Frame = 1,
            InsertAlpha = 2,
        };

        MaskType maskType = Palette;
        Proc::Color color = Proc::Color::Black(0);
        /// The opacity with which the frame blender lays its layer.
        uint8_t opacity = 255;
        /// The mask values to which 0 and 255 are mapped; a minimum above the
        /// maximum inverts the mask.
        uint8_t rangeMin = 0;
        uint8_t rangeMax = 255;
        bool honestAlpha = false;

        /// A palette blender in black.
        Initializer();
        /// Opacity 255 and the full range 0 to 255.
        Initializer(MaskType type, const Proc::Color& maskColor, bool honest);
        Initializer(const Initializer& other);
        Initializer(Initializer&& other) noexcept;
        Initializer& operator=(const Initializer& other);
        Initializer& operator=(Initializer&& other) noexcept;
        ~Initializer() override;

        Initializer& SetOpacity(unsigned char value);
        Initializer& SetRangeMin(unsigned char value);
        Initializer& SetRangeMax(unsigned char value);
        Initializer& SetHonestAlpha(bool value);

        /// All six fields equal.
        bool operator==(const Initializer& other) const;
        bool operator!=(const Initializer& other) const;

        /// Six values in one node: the mask type, the colour's rgba() word,
        /// the opacity and the range as integers, the honest-alpha flag.
        void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
        /// Reads what is there; a missing key keeps its field, and the byte
        /// fields keep the low eight bits of what is stored.
        void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
    };

    /// Writes into `out` the base frame with the mask (one 8-bit plane of the
    /// image's size) shown over the painted `area`; `overlay`, when given, is
    /// laid over the base under the mask with its origin at (overlayX,
    /// overlayY); `fill` asks for the colour layer. Each kind of blender uses
    /// what it needs and ignores the rest.
    virtual void Blend(boost::intrusive_ptr<Proc::IDataVideo>& out, const boost::intrusive_ptr<Proc::IDataVideo>& base,
                       const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& area,
                       const boost::intrusive_ptr<Proc::IDataVideo>& overlay, bool fill, int overlayX,
                       int overlayY) = 0;
    /// The statistics of the blender's main effect.
    virtual Core::Property GetStatistic() = 0;

protected:
    ~IBlender() override;
};

} // namespace Orvane::PhotoCore::Blender
