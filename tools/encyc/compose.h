#pragma once
// The picture of an encyclopedia record: the game's own generated pictures of the object,
// laid out on the planet's ground in a square of 233 pixels, the size of the viewer's
// picture.
#include <QImage>

#include <vector>

namespace zorgant::encyc {

inline constexpr int RecordPictureSize = 233;

// One picture fills the square but for a margin; several stand in a grid. Each keeps its
// proportions. The ground tile is laid at the scale of a single machine.
QImage composeRecordPicture(const std::vector<QImage>& pictures, const QImage& ground);

}  // namespace zorgant::encyc
