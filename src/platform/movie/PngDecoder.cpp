/*
 * Turns PNG bytes into a bitmap and back, with cairo doing the format work through callbacks that
 * read and write memory. Decoding takes the width and height straight from the header and calls
 * cairo only when they are within the limits. Pixels are copied row by row both ways, because
 * cairo's rows may be padded while the bitmap's are packed.
 */
#include "platform/movie/PngDecoder.h"

#include <cstring>

#include <cairo.h>

namespace platform {

namespace {
struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};
cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // Cairo needs the whole chunk it asks for, so a truncated file ends in an error instead of a
    // short read.
    if (r->pos + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}
cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<std::uint8_t>*>(closure)->insert(static_cast<std::vector<std::uint8_t>*>(closure)->end(),
                                                             data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
}  // namespace

Ref<BitmapData> PngDecoder::decode(const std::vector<std::uint8_t>& png, std::string& error) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8 of the signature plus a full IHDR chunk: 4 length, 4 type, 13 data, 4
    // checksum. The length test comes first, which keeps the header reads here and below inside
    // the buffer.
    if (png.size() < 33 || std::memcmp(png.data(), sig, 8) != 0 || std::memcmp(png.data() + 12, "IHDR", 4) != 0) {
        error = "not a PNG picture";
        return nullptr;
    }
    std::uint32_t w = be32(png.data() + 16), h = be32(png.data() + 20);
    // The side tests run before the product and so keep it small. 4096 x 4096 is exactly 16777216
    // pixels and passes; 8192 x 8192 has allowed sides but too many pixels.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || long(w) * long(h) > kMaxPixels) {
        error = "picture size " + std::to_string(w) + "x" + std::to_string(h) + " outside 1.." +
                std::to_string(kMaxSide) + " a side, " + std::to_string(kMaxPixels) + " pixels in all";
        return nullptr;
    }
    Reader r{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readChunk, &r);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        error = "broken PNG picture";
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
    auto fmt = cairo_image_surface_get_format(s);
    auto bd = make<BitmapData>(sw, sh, fmt == CAIRO_FORMAT_ARGB32, 0);
    const unsigned char* src = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < sh; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(src + std::size_t(y) * stride);
        std::uint32_t* dst = bd->data() + std::size_t(y) * sw;
        // In cairo's format without alpha the top byte is undefined, so it is set to opaque:
        // 0x00112233 becomes 0xFF112233.
        for (int x = 0; x < sw; ++x) dst[x] = fmt == CAIRO_FORMAT_ARGB32 ? row[x] : (row[x] | 0xFF000000u);
    }
    cairo_surface_destroy(s);
    return bd;
}

std::vector<std::uint8_t> PngDecoder::encode(const BitmapData& data) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, data.width(), data.height());
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < data.height(); ++y)
        std::memcpy(dst + std::size_t(y) * stride, data.data() + std::size_t(y) * data.width(),
                    std::size_t(data.width()) * 4);
    // Cairo must be told that the pixels were changed directly before it uses the surface again.
    cairo_surface_mark_dirty(s);
    std::vector<std::uint8_t> out;
    cairo_surface_write_to_png_stream(s, writeChunk, &out);
    cairo_surface_destroy(s);
    return out;
}

}  // namespace platform
