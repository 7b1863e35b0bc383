/*
 * Wraps libjpeg's C interface in calls that return values. The encoder and the decoder each pass
 * their work to an inner function that holds the library's state and the point to which errors
 * jump; a jump becomes false there and an empty result outside. The header helper encodes a small
 * picture the same way and cuts the file after its headers.
 */
#include "session/codec/StockJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace test {

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back into the function that called
// the library. Those functions keep no C++ object with a destructor alive across the jump.
struct ErrorManager {
    // Must stay the first member: info->err points here, and jumpBack casts that pointer back to
    // the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Only the printing is dropped; libjpeg still counts warnings in num_warnings.
void stayQuiet(j_common_ptr) {}

void install(ErrorManager& errors, jpeg_common_struct& info)
{
    // jpeg_std_error fills in every handler, so the two replacements must come after it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.output_message = stayQuiet;
}

/// Encodes into a buffer that libjpeg allocates; the caller frees it. False when libjpeg gave up.
bool compress(const std::uint32_t* pixels, int width, int height, const StockOptions& options, unsigned char** buffer,
              unsigned long* size)
{
    jpeg_compress_struct info{};
    ErrorManager errors{};
    install(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
    // Set before the first library call that can fail. It returns 0 now and 1 after a jump.
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    // Needs the input colour space and resets the other parameters, so the options have to follow
    // it.
    jpeg_set_defaults(&info);
    if (options.grayscale)
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    jpeg_set_linear_quality(&info, options.scale, TRUE);
    // The defaults sample luma 2 × 2, so even 1 × 1 must be written.
    info.comp_info[0].h_samp_factor = options.lumaHorizontal;
    info.comp_info[0].v_samp_factor = options.lumaVertical;
    info.restart_interval = static_cast<unsigned>(options.restartInterval);
    info.write_JFIF_header = options.jfifHeader ? TRUE : FALSE;
    if (options.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg reads the rows without changing them; its interface just has no const.
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(pixels + info.next_scanline * width));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The picture belongs to the caller, so a jump skips no destructor of its pixels.
bool decompress(const unsigned char* data, unsigned long size, StockTransform transform, StockPicture& picture)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    install(errors, *reinterpret_cast<jpeg_common_struct*>(&info));
    if (setjmp(errors.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Output settings go between reading the header, which sets their defaults, and starting,
    // which fixes the output size.
    info.out_color_space = JCS_EXT_BGRX;
    info.do_fancy_upsampling = FALSE;
    if (transform == StockTransform::Float)
        info.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    while (info.output_scanline < info.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(picture.pixels.data() + info.output_scanline * info.output_width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // Read after finishing, which may still add warnings; truncated data counts here instead of
    // failing.
    picture.warnings = errors.base.num_warnings;
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::vector<unsigned char> stockEncode(const std::uint32_t* pixels, int width, int height, const StockOptions& options)
{
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<unsigned char> file;
    if (compress(pixels, width, height, options, &buffer, &size))
        file.assign(buffer, buffer + size);
    // Runs after success and failure alike.
    std::free(buffer);
    return file;
}

std::optional<StockPicture> stockDecode(const std::vector<unsigned char>& data, StockTransform transform)
{
    StockPicture picture;
    if (!decompress(data.data(), data.size(), transform, picture))
        return std::nullopt;
    return picture;
}

std::vector<unsigned char> stockHeadersFor16x16(int scale)
{
    // The content hardly matters: the Huffman tables are the standard ones, and the scan's data is
    // cut off.
    const std::vector<std::uint32_t> grey(16 * 16, 0x808080);
    StockOptions options;
    options.scale = scale;
    std::vector<unsigned char> file = stockEncode(grey.data(), 16, 16, options);
    // The scan's data begins after the SOS segment: marker, then a length that counts itself.
    for (std::size_t i = 2; i + 3 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xDA) {
            // With three components the length is 12, so the file keeps i + 2 + 12 bytes.
            file.resize(i + 2 + (file[i + 2] << 8 | file[i + 3]));
            return file;
        }
    }
    // Also reached when encoding failed and the file is empty.
    return {};
}

} // namespace test
