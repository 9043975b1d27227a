/*
 * Encodes a picture as a single-frame 8-bit GIF held in memory. The pixels are split into three
 * channel planes, and giflib's median cut builds a palette of at most 256 colours. Three rounds
 * then alternate between remapping each pixel to its nearest palette colour and moving each colour
 * to the mean of its pixels. A last remap makes the indices match the final palette. giflib writes
 * through appendBytes into the byte vector that EGifOpen receives as its user data.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <stdexcept>
#include <string>

namespace zorgant::encyc {

namespace {

int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the bytes vector handed to EGifOpen. Returning the full length tells giflib that
    // every byte was written.
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Median cut gives every pixel the colour of its box, which can be far from the pixel's
// own where a box spans two objects (grass and a red stripe): each pixel takes the
// nearest colour of the palette instead.
void remapToNearest(const GifColorType* palette, int colours, const std::vector<GifByteType>& red, const std::vector<GifByteType>& green,
                    const std::vector<GifByteType>& blue, std::vector<GifByteType>& indices)
{
    for (std::size_t i = 0; i < indices.size(); ++i) {
        int best = 0;
        // -1 means no colour has been measured yet, so the first one is always taken. Because the
        // test is strict, a tie keeps the lower index.
        long bestDistance = -1;
        for (int c = 0; c < colours; ++c) {
            const long dr = long(red[i]) - palette[c].Red, dg = long(green[i]) - palette[c].Green, db = long(blue[i]) - palette[c].Blue;
            // Green differences weigh most and red least. Pixel (100, 200, 50) against colour
            // (110, 190, 50) gives 2*100 + 4*100 = 600. The largest possible value, about 9 *
            // 255², fits in a long.
            const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = c;
            }
        }
        indices[i] = static_cast<GifByteType>(best);
    }
}

// Median cut works on colours cut to five bits a channel, so its palette is off by up to
// eight steps: each colour is moved to the mean of the pixels that took it.
void moveToMeans(GifColorType* palette, int colours, const std::vector<GifByteType>& red, const std::vector<GifByteType>& green,
                 const std::vector<GifByteType>& blue, const std::vector<GifByteType>& indices)
{
    struct Sum {
        long r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // The indices come from remapToNearest, so each one is below colours and stays inside
        // sums.
        Sum& s = sums[indices[i]];
        s.r += red[i];
        s.g += green[i];
        s.b += blue[i];
        ++s.n;
    }
    for (int c = 0; c < colours; ++c) {
        const Sum& s = sums[static_cast<std::size_t>(c)];
        // A colour that no pixel took keeps its earlier value.
        if (s.n == 0) continue;
        // Takes the mean rounded to nearest: a sum of 7 over 2 pixels gives (7 + 1) / 2 = 4.
        palette[c].Red = static_cast<GifByteType>((s.r + s.n / 2) / s.n);
        palette[c].Green = static_cast<GifByteType>((s.g + s.n / 2) / s.n);
        palette[c].Blue = static_cast<GifByteType>((s.b + s.n / 2) / s.n);
    }
}

constexpr int RefiningRounds = 3;

[[noreturn]] void fail(const char* what, int error)
{
    // GifErrorString can return null for a code it does not know, so a generic word is used
    // instead.
    throw std::runtime_error(std::string("GIF: ") + what + ": " + (GifErrorString(error) ? GifErrorString(error) : "error"));
}

}  // namespace

std::vector<std::uint8_t> encodeGif(const QImage& picture)
{
    // RGB888 stores three bytes per pixel in red, green, blue order, which the loop below relies
    // on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height();
    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indices(pixels);
    for (int y = 0; y < h; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    ColorMapObject* palette = GifMakeMapObject(256, nullptr);
    if (!palette) throw std::runtime_error("GIF: no memory for the palette");
    // Passed by address, so the quantizer gets the palette size as an in-and-out value. All later
    // loops use this value and not the fixed 256.
    int colours = 256;
    if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &colours, red.data(), green.data(), blue.data(),
                          indices.data(), palette->Colors) == GIF_ERROR) {
        GifFreeMapObject(palette);
        throw std::runtime_error("GIF: the colours could not be reduced");
    }
    for (int round = 0; round < RefiningRounds; ++round) {
        remapToNearest(palette->Colors, colours, red, green, blue, indices);
        moveToMeans(palette->Colors, colours, red, green, blue, indices);
    }
    // Needed because the last round ends by moving colours: without it, some pixels could point at
    // a colour that is no longer their nearest.
    remapToNearest(palette->Colors, colours, red, green, blue, indices);
    std::vector<std::uint8_t> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (!gif) {
        GifFreeMapObject(palette);
        fail("open", error);
    }
    // Marks the file as GIF89.
    EGifSetGifVersion(gif, true);
    // 8 bits of colour resolution, background index 0, no interlacing and no local palette. The
    // global palette is the refined one.
    const bool written = EGifPutScreenDesc(gif, w, h, 8, 0, palette) == GIF_OK && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    bool lines = written;
    // Stops at the first line that fails, so later calls are not made on a failing handle.
    for (int y = 0; lines && y < h; ++y) lines = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w), w) == GIF_OK;
    // Read before EGifCloseFile, which frees gif.
    const int lastError = gif->Error;
    GifFreeMapObject(palette);
    // The file is always closed, even after a failed write. A close error is reported in place of
    // a write error.
    if (EGifCloseFile(gif, &error) == GIF_ERROR) fail("close", error);
    if (!lines) fail("write", lastError);
    return bytes;
}

}  // namespace zorgant::encyc
