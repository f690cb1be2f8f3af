/*
 * Decodes Ogg Vorbis from memory into 16-bit samples in left and right pairs, and hands other
 * content to `FilmSound`. `OggReader` gives itself to the vorbisfile library as the data source;
 * the library calls back into `read`, `seek` and `tell`, which share `offset` as their place in
 * the bytes.
 */
#include "engine/audio/sample_reader.h"

#include "engine/video/film_sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

class OggReader final : public SampleReader {
public:
    OggReader(MediaBytes content, double fromSeconds) : bytes(std::move(content)) {
        // The library keeps `this` for its callbacks, so a reader must stay at its address. There
        // is no close callback, as `bytes` owns the content.
        if (ov_open_callbacks(this, &file, nullptr, 0, {read, seek, nullptr, tell}) != 0)
            throw MediaError("it is no Vorbis sound");
        // A start past the end becomes the end: second 9 of a sound of 4 seconds seeks to 4.
        if (fromSeconds > 0)
            ov_time_seek(&file, std::min(fromSeconds, length()));
    }
    ~OggReader() override { ov_clear(&file); }
    OggReader(const OggReader&) = delete;

    // The library reports failure as a negative number, which counts as no length.
    double length() const override { return std::max(ov_time_total(&file, -1), 0.0); }
    int rate() const override { return static_cast<int>(ov_info(&file, -1)->rate); }

    bool readMore(std::vector<std::int16_t>& samples) override {
        std::array<std::int16_t, 4096> block;
        constexpr bool bigEndian = std::endian::native == std::endian::big, isSigned = true;
        const long byteCount = ov_read(&file, reinterpret_cast<char*>(block.data()), sizeof block, bigEndian,
                                       sizeof block[0], isSigned, nullptr);
        if (byteCount < 0)
            throw MediaError("a piece of it is missing");
        // Asked after the read, since the parts of a chained file may differ in their channels.
        const std::size_t channels = ov_info(&file, -1)->channels;
        // Mono is doubled, and of more than two channels the first two are kept: with six, the
        // pairs start at samples 0, 6, 12.
        for (std::size_t i = 0; i < byteCount / sizeof block[0]; i += channels)
            samples.insert(samples.end(), {block[i], block[channels > 1 ? i + 1 : i]});
        return byteCount > 0;
    }

private:
    // The bytes as a file for the library.

    static std::size_t read(void* into, std::size_t size, std::size_t count, void* reader) {
        auto& self = *static_cast<OggReader*>(reader);
        const std::size_t copied = self.bytes->copy(static_cast<char*>(into), size * count, self.offset);
        self.offset += copied;
        return copied / size;
    }

    static int seek(void* reader, ogg_int64_t distance, int origin) {
        auto& self = *static_cast<OggReader*>(reader);
        const ogg_int64_t end = std::ssize(*self.bytes);
        const ogg_int64_t from = origin == SEEK_END ? end : origin == SEEK_CUR ? tell(reader) : 0;
        // Keeps `offset` within the content; `std::string::copy` throws for a position past the
        // end.
        self.offset = std::clamp<ogg_int64_t>(from + distance, 0, end);
        return 0;
    }

    static long tell(void* reader) { return static_cast<long>(static_cast<OggReader*>(reader)->offset); }

    MediaBytes bytes;
    std::size_t offset = 0;
    // Mutable because the library's queries take a pointer to non-const, even in `length` and
    // `rate`.
    mutable OggVorbis_File file{};
};

} // namespace

std::unique_ptr<SampleReader> SampleReader::open(MediaBytes bytes, double fromSeconds) {
    if (bytes->starts_with("OggS"))
        return std::make_unique<OggReader>(std::move(bytes), fromSeconds);
    return std::make_unique<FilmSound>(std::move(bytes), fromSeconds);
}
