#include "App/Application/Extension.h"

namespace Orvane::App {

IExtension::~IExtension() = default;

Extension::~Extension() = default;

void Extension::onStart()
{
}

} // namespace Orvane::App
