/*
 * Checks streamed clips, whose sound reaches the voice through a queue of buffers that is refilled
 * as frames run. The source tests cover the end, the loop and a queue that runs dry, reading the
 * position and the underrun count. The last two work below the source, on a stream over samples in
 * memory and on loading a broken file.
 */
#include "AudioFixture.h"
#include "engine/audio/AudioStream.h"

namespace zorbel::enginetest {
namespace {

using AudioStreamTest = AudioTest;

TEST_F(AudioStreamTest, AStreamedClipPlaysThroughItsBufferQueueToItsEnd) {
    AudioSource* source = MakeSource(Tone("track", 220, 3.0, 0.5, true), "Music");
    source->Play();
    ASSERT_TRUE(source->isPlaying());
    Frames(60);
    EXPECT_NEAR(source->time(), 1.0f, 0.02f);
    Frames(60);
    EXPECT_NEAR(source->time(), 2.0f, 0.02f) << "the position counts the buffers already played";
    // 190 frames in all are about 3.17 s, past the end of the 3 s clip.
    Frames(70);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.stats().underruns, 0);
    EXPECT_EQ(null().liveBuffers(), 0) << "every stream buffer is given back";
}

TEST_F(AudioStreamTest, ALoopingStreamWrapsWithoutStopping) {
    AudioSource* source = MakeSource(Tone("loop", 220, 0.5, 0.5, true), "Music");
    source->loop = true;
    source->Play();
    Frames(150); // 2.5 s: five times round
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.5f);
    EXPECT_EQ(audio.stats().underruns, 0);
}

TEST_F(AudioStreamTest, AFrameLongerThanTheQueueIsCountedAsAnUnderrunAndPlayGoesOn) {
    AudioSource* source = MakeSource(Tone("track", 220, 5.0, 0.5, true), "Music");
    source->Play();
    Frame();
    // The underrun is counted only when a later frame finds the voice dry, so the order long
    // frame, then short frame matters.
    Frame(1.0f); // longer than the buffers queued ahead
    Frame();     // the next frame finds the voice run dry with sound still to come
    EXPECT_EQ(audio.stats().underruns, 1);
    EXPECT_TRUE(source->isPlaying());
    Frames(30);
    EXPECT_EQ(audio.stats().underruns, 1) << "frames of an ordinary length keep it fed";
}

TEST_F(AudioStreamTest, SkippingMovesOnAsReadingDoesAndStopsAtTheEnd) {
    std::vector<std::int16_t> samples(20);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(i);
    const std::unique_ptr<AudioStream> stream = AudioStream::FromMemory(samples, 2, 44100); // 10 frames
    // Counts are in frames, not samples: with two channels, skipping 3 frames passes 6 samples, so
    // the next value read is 6.
    EXPECT_EQ(stream->Skip(3), 3u);
    std::int16_t out[4] = {};
    ASSERT_EQ(stream->Read(out, 2), 2u);
    EXPECT_EQ(out[0], 6) << "reading goes on from the frame after the skip";
    // 3 skipped and 2 read leave 5 of the 10 frames.
    EXPECT_EQ(stream->Skip(10), 5u) << "only what is left";
    EXPECT_EQ(stream->Skip(1), 0u);
    EXPECT_EQ(stream->Read(out, 2), 0u);
    stream->Rewind();
    ASSERT_EQ(stream->Read(out, 1), 1u);
    EXPECT_EQ(out[0], 0);
}

TEST_F(AudioStreamTest, AnOggFileThatCantBeReadIsRefusedWithItsReason) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zorbel-not-vorbis.ogg";
    {
        std::FILE* f = std::fopen(path.string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The text opens with the letters of a real Ogg page, so looking at those four alone would
        // not be enough to refuse it.
        std::fputs("OggS but not really", f);
        std::fclose(f);
    }
    std::string error;
    EXPECT_EQ(AudioClip::Load(path, "bad", true, error), nullptr);
    EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << error;
    std::filesystem::remove(path);
}

} // namespace
} // namespace zorbel::enginetest
