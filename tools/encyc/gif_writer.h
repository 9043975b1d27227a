#pragma once
// A picture as a GIF file (giflib): its colours reduced to a palette of 256 by median cut.
#include <QImage>

#include <cstdint>
#include <vector>

namespace zorgant::encyc {

// The GIF bytes of the picture (transparency is dropped: the picture is opaque).
// Raises std::runtime_error when giflib fails.
std::vector<std::uint8_t> encodeGif(const QImage& picture);

}  // namespace zorgant::encyc
