/*
 * Runs interleaved stereo samples through libvorbis and libogg: samples go in by chunks, the
 * encoder hands back blocks, blocks become packets, packets fill pages, and pages are written to
 * disk. A page that fails to write clears a flag rather than leaving the loop, so the encoder
 * state is released on one path. Only after a good close does the temporary file take the final
 * name.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <system_error>

namespace zorbel::soundgen {

namespace {
bool WritePage(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f) ==
               static_cast<std::size_t>(page.body_len);
}
} // namespace

bool OggWriter::Write(const std::filesystem::path& path, const std::vector<float>& stereo, int rate,
                      float quality, std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::FILE* f = std::fopen(temporary.string().c_str(), "wb");
    if (!f) {
        error = "can't write " + temporary.string();
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, rate, quality) != 0) {
        std::fclose(f);
        error = "the Vorbis encoder refused its settings";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "zorbel_soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // FNV-1a over the file name without its directory, so the same name gives the same serial in
    // any output folder. The mask keeps the value non-negative as an int.
    std::uint32_t serial = 2166136261u;
    for (char c : path.filename().string())
        serial = (serial ^ static_cast<unsigned char>(c)) * 16777619u;
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Vorbis in Ogg needs the audio to start on a fresh page, so the headers are flushed out
    // first.
    while (ogg_stream_flush(&stream, &page) != 0)
        ok = ok && WritePage(f, page);

    const std::size_t frames = stereo.size() / 2;
    const std::size_t chunk = 4096;
    bool ended = false;
    // With 10000 frames the passes take 4096, 4096 and 1808, then one of 0 that tells the encoder
    // the stream is over. Empty input goes straight to that last pass.
    for (std::size_t at = 0; !ended;) {
        const std::size_t n = std::min(chunk, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                buffer[0][i] = stereo[2 * (at + i)];
                buffer[1][i] = stereo[2 * (at + i) + 1];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    ok = ok && WritePage(f, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Ends the loop even when the closing page is still held in the stream; the flush below
        // writes it.
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        ok = ok && WritePage(f, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Buffered data may reach the disk only here, so this result counts before renaming.
    if (std::fclose(f) != 0) ok = false;
    std::error_code ec;
    if (!ok) {
        std::filesystem::remove(temporary, ec);
        error = "writing " + path.string() + " failed";
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "can't rename to " + path.string();
        return false;
    }
    return true;
}

} // namespace zorbel::soundgen
