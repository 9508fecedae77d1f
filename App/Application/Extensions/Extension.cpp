#include "App/Application/Extensions/Extension.h"

namespace Orvane::App {

IExtension::~IExtension() = default;

Extension::~Extension() = default;

void Extension::onStart()
{
}

} // namespace Orvane::App
