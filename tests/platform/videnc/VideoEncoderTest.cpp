/*
 * Feeds generated pictures to the H.264 encoder and has ffprobe and ffmpeg, run as separate
 * programs, judge the streams. Picture depends only on its arguments, so an input can be made
 * again later and compared with its decoded form. An encoder goes through VENC_Open, VENC_Encode
 * and VENC_Close in that order; the tests cover a normal stream, scaling, and the refusal of bad
 * values and handles.
 */
#include "videnc/VideoEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "support/Process.h"

namespace {

// Output size equals input size, so nothing is scaled unless a test changes it. The key interval
// is two seconds of pictures: 50 at 25 fps.
VENC_PARAM Param(int w, int h, int fps)
{
    // The values a download conversion opens its encoder with.
    return VENC_PARAM{w, h, w, h, 1048576, fps, fps, 2 * fps, 80, 1};
}

// A moving pattern, so that pictures differ and P pictures carry something.
std::vector<uint8_t> Picture(int w, int h, int n)
{
    // Planar 4:2:0: a full brightness plane, then two colour planes of a quarter of its size.
    // 320x240 gives 76800 + 19200 + 19200 = 115200 bytes.
    std::vector<uint8_t> p(size_t(w) * h * 3 / 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The cast keeps the low 8 bits, so sums past 255 and a negative y - n wrap round.
            p[size_t(y) * w + x] = uint8_t((x + 2 * n) ^ (y - n));
        }
    }
    for (int i = 0; i < w / 2 * h / 2; ++i) {
        // A swing of 40 around 128 stays between 88 and 168, so the cast cannot overflow.
        p[size_t(w) * h + i] = uint8_t(128 + 40 * std::sin(i * 0.01 + n * 0.1));
        p[size_t(w) * h + w / 2 * h / 2 + i] = uint8_t(128 - 40 * std::cos(i * 0.02));
    }
    return p;
}

// A file that cannot be opened gives an empty vector, which the size check in the test then
// reports.
std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
            bytes.insert(bytes.end(), buf, buf + n);
        }
        std::fclose(f);
    }
    return bytes;
}

// Every picture in gives one picture out, key pictures where the interval
// says, and ffmpeg decodes the stream to the pictures that went in.
TEST(VideoEncoder, EncodesEachPictureAsOneFrame)
{
    const int w = 320;
    const int h = 240;
    VENC_PARAM param = Param(w, h, 25);
    VENC_HANDLE enc = VENC_Open(&param);
    ASSERT_NE(enc, nullptr);
    kva_test::TempDir dir;
    std::string es = dir.File("out.h264");
    FILE* f = std::fopen(es.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::vector<int> types;
    const int kPictures = 60;
    for (int n = 0; n < kPictures; ++n) {
        std::vector<uint8_t> picture = Picture(w, h, n);
        VENC_INPUT in{picture.data()};
        VENC_OUTPUT out{};
        ASSERT_EQ(VENC_Encode(enc, &in, &out), 0);
        // Output is demanded for the picture just passed in, so an encoder that held pictures back
        // would fail here.
        ASSERT_GT(out.nLength, 0) << "picture " << n;
        std::fwrite(out.pData, 1, size_t(out.nLength), f);
        types.push_back(out.nFrameType);
    }
    std::fclose(f);
    EXPECT_EQ(VENC_Close(enc), 0);
    for (int n = 0; n < kPictures; ++n) {
        // Among 60 pictures, numbers 0 and 50 are the key pictures.
        EXPECT_EQ(types[size_t(n)], n % 50 == 0 ? VENC_FRAME_KEY : VENC_FRAME_NONKEY) << "picture " << n;
    }
    std::string out;
    // p=0 drops the section name, which leaves lines such as 1,320,240.
    ASSERT_EQ(kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                    "frame=key_frame,width,height", "-of", "csv=p=0", es},
                                   &out),
              0);
    std::istringstream lines(out);
    std::string line;
    int frames = 0;
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        int wd = 0;
        int ht = 0;
        int key = 0;
        // ffprobe writes the fields in its own order.
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d,%d", &key, &wd, &ht), 3) << line;
        EXPECT_EQ(wd, w);
        EXPECT_EQ(ht, h);
        EXPECT_EQ(key, frames % 50 == 0 ? 1 : 0) << "frame " << frames;
        ++frames;
    }
    EXPECT_EQ(frames, kPictures);
    // Decoded, the last picture is close to what went in.
    std::string raw = dir.File("last.yuv");
    // The filter counts from 0, so 59 is the last of 60 pictures. The backslash keeps the comma
    // inside eq() from ending the filter, and yuv420p matches the layout that Picture makes.
    ASSERT_EQ(kva_test::RunProgram({"ffmpeg", "-v", "error", "-y", "-i", es, "-vf", "select=eq(n\\,59)",
                                    "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "yuv420p", raw},
                                   &out),
              0);
    std::vector<uint8_t> decoded = ReadAll(raw);
    std::vector<uint8_t> original = Picture(w, h, 59);
    ASSERT_EQ(decoded.size(), original.size());
    double mse = 0;
    // Only the brightness plane, the first w * h bytes, is compared.
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        double d = double(decoded[i]) - original[i];
        mse += d * d;
    }
    mse /= double(w) * h;
    // Peak signal-to-noise ratio in dB: above 25 means a mean squared error under about 206, or
    // roughly 14 steps out of 255. The floor of 1e-9 avoids a division by zero when the pictures
    // are identical.
    EXPECT_GT(10 * std::log10(255.0 * 255.0 / std::max(mse, 1e-9)), 25.0);
}

TEST(VideoEncoder, ScalesToTheOutputSize)
{
    VENC_PARAM p = Param(320, 240, 25);
    p.nOutWidth = 160;
    p.nOutHeight = 120;
    VENC_HANDLE enc = VENC_Open(&p);
    ASSERT_NE(enc, nullptr);
    kva_test::TempDir dir;
    std::string es = dir.File("small.h264");
    FILE* f = std::fopen(es.c_str(), "wb");
    for (int n = 0; n < 3; ++n) {
        // The input keeps its full size; only the output is halved.
        std::vector<uint8_t> picture = Picture(320, 240, n);
        VENC_INPUT in{picture.data()};
        VENC_OUTPUT out{};
        ASSERT_EQ(VENC_Encode(enc, &in, &out), 0);
        std::fwrite(out.pData, 1, size_t(out.nLength), f);
    }
    std::fclose(f);
    VENC_Close(enc);
    std::string out;
    kva_test::RunProgram(
        {"ffprobe", "-v", "error", "-show_entries", "stream=width,height", "-of", "csv=p=0", es}, &out);
    // Comparing 7 characters leaves out the line end that ffprobe adds.
    EXPECT_EQ(out.substr(0, 7), "160,120");
}

TEST(VideoEncoder, RefusesBadValuesAndHandles)
{
    struct Case {
        const char* szName;
        void (*Change)(VENC_PARAM*);
    };
    const Case cases[] = {
        {"odd width", [](VENC_PARAM* p) { p->nWidth = 321; }},
        {"no height", [](VENC_PARAM* p) { p->nHeight = 0; }},
        {"huge", [](VENC_PARAM* p) { p->nOutWidth = 100000; }},
        {"no rate", [](VENC_PARAM* p) { p->nFrameRate = 0; }},
        {"no bits", [](VENC_PARAM* p) { p->nBitRate = 0; }},
        {"no key interval", [](VENC_PARAM* p) { p->nKeyInterval = 0; }},
        {"quality 0", [](VENC_PARAM* p) { p->nQuality = 0; }},
        {"rate mode 2", [](VENC_PARAM* p) { p->nConstantRate = 2; }},
    };
    for (const Case& c : cases) {
        // Each case starts from accepted values and changes one field, so a refusal points to that
        // field.
        VENC_PARAM p = Param(320, 240, 25);
        c.Change(&p);
        EXPECT_EQ(VENC_Open(&p), nullptr) << c.szName;
    }
    EXPECT_EQ(VENC_Open(nullptr), nullptr);
    int notAnEncoder = 0;
    VENC_OUTPUT out{};
    std::vector<uint8_t> picture = Picture(320, 240, 0);
    VENC_INPUT in{picture.data()};
    // An address that VENC_Open never returned has to be turned down by both calls.
    EXPECT_EQ(VENC_Encode(&notAnEncoder, &in, &out), -1);
    EXPECT_EQ(VENC_Close(&notAnEncoder), -1);
    VENC_PARAM p = Param(320, 240, 25);
    VENC_HANDLE enc = VENC_Open(&p);
    ASSERT_NE(enc, nullptr);
    VENC_INPUT none{nullptr};
    EXPECT_EQ(VENC_Encode(enc, &none, &out), -1);
    EXPECT_EQ(VENC_Encode(enc, nullptr, &out), -1);
    EXPECT_EQ(VENC_Encode(enc, &in, nullptr), -1);
    // The refused calls above leave the encoder open, so the first close succeeds; after it the
    // handle no longer counts as valid.
    EXPECT_EQ(VENC_Close(enc), 0);
    EXPECT_EQ(VENC_Close(enc), -1);
}

}  // namespace
