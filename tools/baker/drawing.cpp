/*
 * Turns an SVG file into a self-contained text and, on demand, into a frame. The constructor reads
 * the view box, checks the size, copies in what the picture uses from the library and sets the
 * size in pixels. Rendering then needs only that text and the stored numbers: librsvg paints
 * through cairo, whose premultiplied pixels are straightened at the end.
 */
#include "drawing.h"

#include "packing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace baker {
namespace {

// Appending alone would leave two attributes of one name where the file already has it, which is
// not well-formed XML.
template <class Value>
void setAttribute(pugi::xml_node element, const char* name, Value value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value;
}

Pixel straighten(std::uint32_t premultipliedArgb) {
    const std::uint32_t alpha = premultipliedArgb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128.
        return std::uint8_t((((premultipliedArgb >> shift) & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

Bitmap rasterise(const std::string& svg, int width, int height, const Path& file) {
    // Cairo paints straight into this memory, so it is declared first and outlives the surface.
    std::vector<std::uint32_t> canvas(std::size_t(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()),
                                                                     cairo_destroy);

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error))
        throw Fault(file, error ? error->message : "cannot be drawn");
    // Cairo may hold drawing back, so the canvas is read only after the flush.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(width, height);
    std::ranges::transform(canvas, bitmap.pixels.begin(), straighten);
    return bitmap;
}

} // namespace

Drawing::Drawing(const Path& file, const Library& library, int density) : file(file) {
    const pugi::xml_document document = readSvg(file);
    const pugi::xml_node root = document.child("svg");
    readViewBox(root);
    if (std::max(size.x, size.y) * density > largestTexture - 2 * gutter)
        throw Fault(file, "the picture is larger than an atlas");
    // Rounded up, so that no part is cut off: 10.3 units at density 2 take 21 pixels.
    pixelsWide = int(std::ceil(size.x * density));
    pixelsHigh = int(std::ceil(size.y * density));

    library.complete(root, file);
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    setAttribute(root, "width", pixelsWide);
    setAttribute(root, "height", pixelsHigh);
    setAttribute(root, "preserveAspectRatio", "none"); // Fills a last, partial pixel too.

    std::ostringstream stream;
    root.print(stream, "", pugi::format_raw);
    svg = stream.str();
}

void Drawing::readViewBox(pugi::xml_node root) {
    std::string text = root.attribute("viewBox").value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    double left = 0, top = 0;
    if (!(numbers >> left >> top >> size.x >> size.y) || size.x <= 0 || size.y <= 0)
        throw Fault(file, "needs a viewBox of four numbers, the last two above zero");
    // SVG counts y downwards and scenes count it upwards: the view box "-10 -20 40 60" has its
    // centre at (10, -10).
    centre = {left + size.x / 2, -top - size.y / 2};
}

// The source box reaches equally far to both sides of the pivot: a size of 40 by 60 around (10,
// -10) needs 60 by 80.
Frame Drawing::render() const {
    return {.name = frameName(),
            .bitmap = rasterise(svg, pixelsWide, pixelsHigh, file),
            .size = size,
            .offset = centre,
            .sourceSize = {size.x + 2 * std::abs(centre.x), size.y + 2 * std::abs(centre.y)}};
}

} // namespace baker
