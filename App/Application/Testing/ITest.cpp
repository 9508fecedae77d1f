#include "App/Application/Testing/ITest.h"

namespace Orvane::App {

ITest::~ITest() = default;

} // namespace Orvane::App
