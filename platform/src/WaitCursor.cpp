/*
 * Shows the wait cursor during an object's lifetime; nested objects stack.
 */
#include "platform/WaitCursor.h"
#include <QApplication>

namespace platform {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace platform
