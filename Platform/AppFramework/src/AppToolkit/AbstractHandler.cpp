#include "AppToolkit/AbstractHandler.h"

namespace Orvane::App {

AbstractHandler::AbstractHandler(QObject* parent) : QObject(parent) {}

AbstractHandler::~AbstractHandler() = default;

} // namespace Orvane::App
