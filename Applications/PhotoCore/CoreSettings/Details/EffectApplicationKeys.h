#pragma once

#include <string>

namespace Orvane::PhotoCore::EffectApplicationKeys {

/// The keys with which the serializer helper writes faces and crop boxes:
/// a face item is a collection CONTOUR of points (X, Y); a face holds OUTLINE,
/// EYEBROWS (LEFT, RIGHT), NOSE (VERTICAL, HORIZONTAL), EYES (LEFT, RIGHT, each
/// with a PUPIL), MOUTH (OUTER, INNER) and FRAME (TOP_LEFT, BOTTOM_RIGHT); a
/// crop box holds LEFT, RIGHT, TOP and BOTTOM.
struct FaceAndCrop
{
    static const std::string CONTOUR;
    static const std::string X;
    static const std::string Y;
    static const std::string OUTLINE;
    static const std::string EYEBROWS;
    static const std::string NOSE;
    static const std::string EYES;
    static const std::string PUPIL;
    static const std::string MOUTH;
    static const std::string LEFT;
    static const std::string RIGHT;
    static const std::string TOP;
    static const std::string BOTTOM;
    static const std::string VERTICAL;
    static const std::string HORIZONTAL;
    static const std::string OUTER;
    static const std::string INNER;
    static const std::string FRAME;
    static const std::string TOP_LEFT;
    static const std::string BOTTOM_RIGHT;
};

/// "applyEffectAlphaHelper": the name under which the alpha helper is asked
/// of the apply-helper factory, the one key of its table that is no class id.
extern const std::string ALPHA_HELPER_NAME;

} // namespace Orvane::PhotoCore::EffectApplicationKeys
