#pragma once

#include <QImage>
#include <QSize>

namespace hourvane::testing {

// The program icon drawn straight from its vector art (hourvane.svg) at
// `size` device pixels, premultiplied: what every bitmap of the icon is
// checked against.
QImage DrawVectorIcon(const QSize &size);

} // namespace hourvane::testing
