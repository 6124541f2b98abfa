// Functions of a library bound on their first call: the library is opened
// then, and every kind of argument (integer and vector registers, the stack,
// a variadic call) reaches the real function; first calls from several
// threads at once. Over the real libavutil.
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/mathematics.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
}

#include <link.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool Loaded(const char* pszName)
{
    struct Search {
        const char* pszName;
        bool bFound;
    } search{pszName, false};
    dl_iterate_phdr(
        [](dl_phdr_info* pInfo, size_t, void* pData) {
            auto* pSearch = static_cast<Search*>(pData);
            if (pInfo->dlpi_name && std::strstr(pInfo->dlpi_name, pSearch->pszName))
                pSearch->bFound = true;
            return 0;
        },
        &search);
    return search.bFound;
}

TEST(DeferredLibraries, TheFirstCallOpensTheLibraryAndEveryArgumentArrives)
{
#if KVA_DEFERRED_LIBRARIES
    EXPECT_FALSE(Loaded("libavutil.so")) << "loaded before its first call";
#endif
    // Integers in registers.
    EXPECT_EQ(21, av_gcd(1071, 462));
    EXPECT_EQ(INT64_C(250), av_rescale_rnd(1000, 1, 4, AV_ROUND_NEAR_INF));
    // A double in a vector register, a structure back.
    const AVRational q = av_d2q(0.75, 100);
    EXPECT_EQ(3, q.num);
    EXPECT_EQ(4, q.den);
    // Variadic: the count of vector registers and a double among the integers.
    char text[64] = "n=";
    av_strlcatf(text, sizeof text, "%d %.2f %s %lld", 7, 2.5, "x", static_cast<long long>(1) << 40);
    EXPECT_STREQ("n=7 2.50 x 1099511627776", text);
    // Seven arguments: the last on the stack.
    std::vector<uint8_t> buffer(4096);
    uint8_t* planes[2] = {nullptr, nullptr};
    int nLineSize = 0;
    EXPECT_EQ(400, av_samples_fill_arrays(planes, &nLineSize, buffer.data(), 2, 100, AV_SAMPLE_FMT_S16, 1));
    EXPECT_EQ(400, nLineSize);
    EXPECT_EQ(buffer.data(), planes[0]);
    EXPECT_TRUE(Loaded("libavutil.so"));
}

TEST(DeferredLibraries, FirstCallsFromManyThreadsAtOnceAllGetTheRealFunctions)
{
    const int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (ready.load() < kThreads) {
            }
            const AVRational a{1, 1000};
            const AVRational b{1, 90000};
            if (av_rescale_q(i * 1000, a, b) != int64_t(i) * 90000)
                failures.fetch_add(1);
            if (av_compare_ts(i, a, i * 90, b) != 0 || av_compare_ts(i + 1, a, i * 90, b) != 1)
                failures.fetch_add(1);
            if (std::string(av_get_sample_fmt_name(AV_SAMPLE_FMT_FLTP)) != "fltp")
                failures.fetch_add(1);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, failures.load());
}

#if KVA_DEFERRED_LIBRARIES
// The program's start maps none of the libraries it binds on first call.
TEST(DeferredLibraries, TheProgramDoesNotNeedTheDeferredLibrariesAtStart)
{
    const std::string command = std::string("readelf -d '") + KVA_CLIENT_EXE + "' 2>/dev/null";
    FILE* pPipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pPipe);
    std::string needed;
    char line[512];
    while (fgets(line, sizeof line, pPipe))
        if (std::strstr(line, "(NEEDED)"))
            needed += line;
    const int nStatus = pclose(pPipe);
    if (needed.empty() && nStatus != 0)
        GTEST_SKIP() << "no readelf";
    EXPECT_NE(std::string::npos, needed.find("libQt5Widgets")) << needed;
    for (const char* pszLibrary : {"libavcodec", "libavformat", "libavutil", "libcurl", "libcrypto",
                                   "libsqlite3", "libasound", "libsecret"})
        EXPECT_EQ(std::string::npos, needed.find(pszLibrary)) << pszLibrary << " in\n" << needed;
}
#endif

}  // namespace
