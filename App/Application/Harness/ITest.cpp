#include "App/Application/Harness/ITest.h"

namespace Orvane::App {

ITest::~ITest() = default;

} // namespace Orvane::App
