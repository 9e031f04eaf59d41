/*
 * Renders the engine's sound through OpenAL Soft's loopback device, records it to a WAV file and
 * measures the samples read back. Rendering follows the frames run and not the clock, so lengths,
 * onsets and even whole files can be compared exactly. The tests at the end need no renderer: they
 * feed the WAV reader broken bytes and check that a written file reads back the same.
 */
#include "AudioFixture.h"

#include <fstream>
#include <iterator>

#include "engine/audio/WavFile.h"

namespace zorbel::enginetest {
namespace {

/// The sound mixed for real by OpenAL Soft's loopback renderer, recorded and measured.
class LoopbackTest : public AudioTest {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without the renderer
        // reports a skip and not a failure.
        if (!audio.UseOutput(AudioOutput::Loopback)) GTEST_SKIP() << "no OpenAL loopback renderer";
        audio.mixer().Load(R"({"groups": [{"name": "SFX"}], "parameters": {"SFX Volume": "SFX"}})", "mixer");
        // The test's name is part of the file name, so tests run side by side do not write over
        // each other's recording.
        path = std::filesystem::temp_directory_path() /
               ("zorbel-loopback-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".wav");
    }
    // Removing the file here also covers a test that a failed ASSERT ended early.
    ~LoopbackTest() override { std::filesystem::remove(path); }

    /// Records `frames` frames and reads the file back.
    WavFile::Contents Record(int frames) {
        std::string error;
        EXPECT_TRUE(audio.StartRecording(path, error)) << error;
        Frames(frames);
        EXPECT_TRUE(audio.StopRecording(error)) << error;
        WavFile::Contents contents;
        EXPECT_TRUE(WavFile::Read(path, contents, error)) << error;
        return contents;
    }

    std::filesystem::path path;
};

TEST_F(LoopbackTest, ARecordingHoldsExactlyTheFramesRunAtTheMixRate) {
    WavFile::Contents heard = Record(90);
    EXPECT_EQ(heard.channels, 2);
    EXPECT_EQ(heard.frequency, AudioSystem::LOOPBACK_RATE);
    // 90 frames of 735 sample frames in two channels make 132300 samples; one frame dropped or
    // rendered twice would show.
    EXPECT_EQ(heard.samples.size(), 90u * 735u * 2u) << "1/60 s a frame is 735 frames at 44.1 kHz";
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part")) << "the temporary file took the name";
}

TEST_F(LoopbackTest, VolumePitchAndTheMixerAreHeardInTheMix) {
    AudioSource* source = MakeSource(Tone("a440", 440, 2.0, 0.5));
    source->loop = true;
    source->Play();
    WavFile::Contents full = Record(30);
    // The window runs from 0.1 s to 0.3 s, well inside the 0.5 s that 30 frames record.
    const std::size_t from = 4410, frames = 8820; // skip the first frames while the voice starts
    const double fullDb = audiotest::AudioAnalysis::RmsDb(full.samples, 2, from, frames);
    // A sine at half of full scale has an RMS near -9 dB, so -20 leaves room for what the mix
    // takes off while still ruling out near silence.
    EXPECT_GT(fullDb, -20.0);
    EXPECT_NEAR(
        audiotest::AudioAnalysis::DominantFrequency(full.samples, 2, 44100, from, frames, 300, 600, 2), 440.0,
        4.0);

    source->volume = 0.5f;
    WavFile::Contents half = Record(30);
    // Half the amplitude is 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(audiotest::AudioAnalysis::RmsDb(half.samples, 2, from, frames), fullDb - 6.02, 0.5);

    source->volume = 1.0f;
    source->pitch = 1.5f;
    // Pitch 1.5 moves 440 Hz to 660 Hz. The search band moves to 500-800 Hz with it, so the old
    // tone lies outside.
    WavFile::Contents high = Record(30);
    EXPECT_NEAR(
        audiotest::AudioAnalysis::DominantFrequency(high.samples, 2, 44100, from, frames, 500, 800, 2), 660.0,
        6.0);

    audio.mixer().SetFloat("SFX Volume", -80.0f);
    WavFile::Contents muted = Record(30);
    EXPECT_LT(audiotest::AudioAnalysis::RmsDb(muted.samples, 2, from, frames), -90.0);
}

TEST_F(LoopbackTest, TheSameFramesGiveTheSameFileByteForByte) {
    // Each run destroys its source and steps a frame, so the next starts without a leftover voice.
    // The bytes are read into memory because the second run records to the same path.
    auto run = [this] {
        AudioSource* source = MakeSource(Tone("a440", 440, 0.3, 0.5));
        source->spatial = true;
        source->transform()->SetPosition({4, 0, 3});
        source->Play();
        Record(40);
        Object::Destroy(source->gameObject());
        Frame();
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::vector<char> first = run();
    audio.UseOutput(AudioOutput::Loopback); // a fresh renderer, as a second run of the game would have
    const std::vector<char> second = run();
    // Equal sizes are asserted first, as the loop below indexes both vectors by the length of the
    // first.
    ASSERT_EQ(second.size(), first.size());
    std::size_t differ = 0;
    while (differ < first.size() && first[differ] == second[differ])
        ++differ;
    EXPECT_EQ(differ, first.size()) << "the files part at byte " << differ;
}

TEST_F(LoopbackTest, ASoundIsHeardWithinAFrameOfBeingAskedFor) {
    AudioSource* source = MakeSource(Tone("a440", 440, 1.0, 0.5));
    std::string error;
    ASSERT_TRUE(audio.StartRecording(path, error));
    // Three silent frames come first, so the sound may start at 3 * 735 = 2205 at the earliest and
    // has until 2940.
    Frames(3);
    source->Play();
    Frames(3);
    ASSERT_TRUE(audio.StopRecording(error));
    WavFile::Contents heard;
    ASSERT_TRUE(WavFile::Read(path, heard, error));
    const std::size_t onset = audiotest::AudioAnalysis::FirstSound(heard.samples, 2);
    EXPECT_GE(onset, 3u * 735u);
    EXPECT_LE(onset, 4u * 735u) << "it sounds in the very frame it was asked for";
}

TEST(WavFileTest, BrokenFilesAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Puts the RIFF WAVE header before the given chunks. Its size field stays zero, yet the
    // reasons expected concern the chunks, so that field must not decide the outcome.
    auto riff = [](std::vector<std::uint8_t> body) {
        std::vector<std::uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    };
    const std::vector<std::uint8_t> float32 = {'f',  'm',  't', ' ', 16, 0, 0, 0, 3, 0, 1,  0,
                                               0x44, 0xac, 0,   0,   0,  0, 0, 0, 4, 0, 32, 0};
    // The chunk claiming 200 bytes has no format before it either, but its expected reason is the
    // overrun: a chunk's bounds are checked before its place in the order.
    const Case cases[] = {
        {{'O', 'g', 'g', 'S'}, "not a RIFF WAVE file"},
        {riff(float32), "only 16-bit PCM is read"},
        {riff({'d', 'a', 't', 'a', 2, 0, 0, 0, 1, 2}), "the samples come before their format"},
        {riff({'d', 'a', 't', 'a', 200, 0, 0, 0, 1, 2}), "a chunk runs past the end of the file"},
        {riff({}), "no samples in the file"},
    };
    for (const Case& c : cases) {
        WavFile::Contents contents;
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, contents, error));
        EXPECT_EQ(error, c.reason);
    }
}

TEST(WavFileTest, WhatIsWrittenReadsBackTheSame) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zorbel-wav-roundtrip.wav";
    // Three stereo frames that include both ends of the 16-bit range and a small negative, where a
    // slip in sign or byte order would show.
    WavFile::Contents out{2, 22050, {0, 1, -1, 32767, -32768, 1234}};
    std::string error;
    ASSERT_TRUE(WavFile::Write(path, out, error)) << error;
    WavFile::Contents in;
    ASSERT_TRUE(WavFile::Read(path, in, error)) << error;
    EXPECT_EQ(in.channels, 2);
    EXPECT_EQ(in.frequency, 22050);
    EXPECT_EQ(in.samples, out.samples);
    std::filesystem::remove(path);
}

} // namespace
} // namespace zorbel::enginetest
