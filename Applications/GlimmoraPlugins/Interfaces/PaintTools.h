#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <string>

namespace Orvane::Glimmora {

/// The names of the paint modes, the keys of the paint-mode registry. Each
/// value is the member's own name. Some are declared for modes no library
/// registers (shapes, tilt-shift, noir, painting, border, collage, tests).
class GLIMMORAPLUGINSINT_EXPORT PaintTools
{
public:
    static const std::string EMPTY;
    static const std::string ORIGINAL_IMAGE;
    static const std::string ORIGINAL_SIDE_BY_SIDE;
    static const std::string ADJUST_DEFAULT;
    static const std::string ADJUST_SELECT_BRUSH;
    static const std::string ADJUST_SELECT_ERASE;
    static const std::string ADJUST_SELECT_LASSO;
    static const std::string ADJUST_SELECT_POLYGON;
    static const std::string ADJUST_SELECT_RECT;
    static const std::string ADJUST_SELECT_WAND;
    static const std::string AUTO_RESTORER;
    static const std::string AREA_SELECTION_RECTANGLE;
    static const std::string AREA_SELECTION_LASSO;
    static const std::string AREA_SELECTION_POLYGON;
    static const std::string PASTE_IMAGE;
    static const std::string BRUSH;
    static const std::string POLYGON;
    static const std::string LASSO;
    static const std::string WAND;
    static const std::string ERASE;
    static const std::string CLONE;
    static const std::string POINT_OBJECT_SELECTION;
    static const std::string DRAG_IMAGE;
    static const std::string POINT_FOREGROUND_SELECTION;
    static const std::string BRUSH_REFINE_EDGE;
    static const std::string MASK_BRUSH_FOREGROUND;
    static const std::string MASK_BRUSH_BACKGROUND;
    static const std::string MASK_POLYGON_FOREGROUND;
    static const std::string MASK_POLYGON_BACKGROUND;
    static const std::string TEXT;
    static const std::string RETOUCH_BLEMISH_REMOVE;
    static const std::string RETOUCH_GLARE_REMOVE;
    static const std::string RETOUCH_REDEYE_BRUSH;
    static const std::string RETOUCH_EYE_WIDENING;
    static const std::string RETOUCH_FOUNDATION_BRUSH;
    static const std::string RETOUCH_FOUNDATION_ERASE;
    static const std::string RETOUCH_SKIN_SMOOTH_BRUSH;
    static const std::string RETOUCH_SKIN_SMOOTH_ERASE;
    static const std::string RETOUCH_WRINKLES_REMOVE;
    static const std::string RETOUCH_BLUSHER_BRUSH;
    static const std::string RETOUCH_BLUSHER_ERASE;
    static const std::string RETOUCH_EYECOLOR_BRUSH;
    static const std::string RETOUCH_EYECOLOR_ERASE;
    static const std::string RETOUCH_EYESHADOW_BRUSH;
    static const std::string RETOUCH_EYESHADOW_ERASE;
    static const std::string RETOUCH_MASCARA_BRUSH;
    static const std::string RETOUCH_MASCARA_ERASE;
    static const std::string RETOUCH_EYEBROW_BRUSH;
    static const std::string RETOUCH_EYEBROW_ERASE;
    static const std::string RETOUCH_LIPSTICK_BRUSH;
    static const std::string RETOUCH_LIPSTICK_ERASE;
    static const std::string RETOUCH_TEETH_BRUSH;
    static const std::string RETOUCH_TEETH_ERASE;
    static const std::string RETOUCH_HAIR_BRUSH;
    static const std::string RETOUCH_HAIR_ERASE;
    static const std::string RETOUCH_FACE_SHAPE;
    static const std::string RETOUCH_SLIM_BRUSH;
    static const std::string RETOUCH_FAT_BRUSH;
    static const std::string RETOUCH_FINGER_BRUSH;
    static const std::string CROP;
    static const std::string ROTATE;
    static const std::string ALIGNMENT_HORIZON;
    static const std::string BRUSH_FOREGROUND;
    static const std::string BRUSH_BACKGROUND;
    static const std::string ERASE_BACKGROUND;
    static const std::string SHAPE_ARROW;
    static const std::string SHAPE_LINE;
    static const std::string SHAPE_MARKER;
    static const std::string SHAPE_FRAME;
    static const std::string BALLOON;
    static const std::string TILT_SHIFT_BIG_AIM;
    static const std::string TILT_SHIFT_SMALL_AIM;
    static const std::string TILT_SHIFT_HORIZONTAL;
    static const std::string TILT_SHIFT_VERTICAL;
    static const std::string TILT_SHIFT_BRUSH;
    static const std::string TILT_SHIFT_ERASE;
    static const std::string NOIR_BRUSH;
    static const std::string NOIR_ERASE;
    static const std::string NOIR_EMPTY;
    static const std::string PAINTING_BRUSH;
    static const std::string PAINTING_ERASE;
    static const std::string BORDER;
    static const std::string COLLAGE;
    static const std::string TEST_BRUSH;
    static const std::string TEST_ERASE;
    static const std::string TEST_GRAPHICS_ITEM_IMAGE;
    static const std::string TEST_GRAPHICS_ITEM_TEXT;
};

} // namespace Orvane::Glimmora
