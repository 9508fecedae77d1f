#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"

namespace Orvane::PhotoCore {

IPhotoCoreBrush::IPhotoCoreBrush() = default;
IPhotoCoreBrush::IPhotoCoreBrush(const IPhotoCoreBrush& other) = default;
IPhotoCoreBrush& IPhotoCoreBrush::operator=(const IPhotoCoreBrush& other) = default;
IPhotoCoreBrush::~IPhotoCoreBrush() = default;

} // namespace Orvane::PhotoCore
