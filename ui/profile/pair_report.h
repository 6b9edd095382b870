// Orvane: the report's page of two people side by side.
#pragma once

#include <QRectF>

#include "orvane/compatibility.h"

class QPainter;

namespace orvane::ui {

// Paints the comparison onto one page of `painter`'s device, inside `page` (in the device's
// coordinates): a heading that names the two, their birth dates and the rules, a table of the
// core numbers with each pair's relation and meaning, and the counts. Both have a name.
void PaintComparison(QPainter& painter, const QRectF& page, const PairReading& pair);

}  // namespace orvane::ui
