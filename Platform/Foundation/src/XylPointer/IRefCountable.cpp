#include "XylPointer/IRefCountable.h"

IRefCountable::~IRefCountable() = default;
