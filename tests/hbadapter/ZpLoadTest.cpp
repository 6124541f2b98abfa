/*
 * Checks how the plug-in library loads and which names it gives out. The first test resolves the
 * exports through the shared loader, the second compares the library's dynamic symbol table with
 * the ZP_EXPORTS list, and the third drives a loader of its own through bad names, folders and
 * files. The refused loads return -1 alike, so the error text is what tells one cause from
 * another.
 */
#include <dlfcn.h>

#include "ZpTestUtil.h"

namespace {

TEST(ZpLoadTest, EveryExportResolvesByNameFromTheLibraryFolder)
{
    const zp_test::Zp& zp = zp_test::Load();
    ASSERT_TRUE(zp_test::Plugin().IsLoaded()) << zp_test::Plugin().Error();
    EXPECT_EQ(zp_test::Plugin().Path(), CZepPlugin::LibraryFolder() + "/libhbadapter.so");
    // front() is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(zp.missing.empty()) << zp.missing.front();
    // One function under two names.
    EXPECT_EQ(reinterpret_cast<void*>(zp.ZP_CloseFile), reinterpret_cast<void*>(zp.ZP_CloseStream));
    // Nothing but the ZP_ names leaves the plug-in.
    EXPECT_EQ(zp_test::Plugin().Symbol("HB_PLAY2_OpenStream"), nullptr);
    EXPECT_NE(zp_test::Plugin().Error().find("lacks HB_PLAY2_OpenStream"), std::string::npos);
}

// The dynamic symbol table as binutils reads it: the 36 names and nothing else of ours.
TEST(ZpLoadTest, PluginDefinesExactlyTheZpNames)
{
    std::string out;
    ASSERT_EQ(kva_test::RunProgram(
                  {"nm", "-D", "--defined-only", CZepPlugin::LibraryFolder() + "/libhbadapter.so"}, &out),
              0);
    std::set<std::string> names;
    std::map<std::string, std::string> address;
    for (const std::string& line : player_test::Lines(out)) {
        char addr[64], kind[8], name[256];
        // Lines of another shape and symbols other than global code (T) are skipped. Each width
        // leaves room for the closing zero: 63 for addr[64].
        if (std::sscanf(line.c_str(), "%63s %7s %255s", addr, kind, name) != 3 || std::string(kind) != "T") {
            continue;
        }
        names.insert(name);
        address[name] = addr;
    }
    std::set<std::string> expected = {
#define ZP_NAME(name) #name,
        ZP_EXPORTS(ZP_NAME)
#undef ZP_NAME
    };
    // A name dropped from both the list and the library would still compare equal below; the fixed
    // count catches that.
    EXPECT_EQ(expected.size(), 36u);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(address["ZP_CloseFile"], address["ZP_CloseStream"]);
}

TEST(ZpLoadTest, MissingOrBrokenPluginIsAClearError)
{
    kva_test::TempDir dir;
    CZepPlugin plugin;
    EXPECT_EQ(plugin.Load("libnothere.so"), -1);
    EXPECT_NE(plugin.Error().find("plug-in missing: " + CZepPlugin::LibraryFolder() + "/libnothere.so"),
              std::string::npos)
        << plugin.Error();

    // Only a bare name from an absolute folder: never the library path or the current folder.
    for (const char* name : {"", ".", "..", "../libhbadapter.so", "lib/libhbadapter.so", "/lib/libc.so.6"}) {
        EXPECT_EQ(plugin.Load(name), -1) << name;
        EXPECT_NE(plugin.Error().find("not a plug-in file name"), std::string::npos) << name;
    }
    EXPECT_EQ(plugin.LoadFrom("lib", "libhbadapter.so"), -1);
    EXPECT_NE(plugin.Error().find("not an absolute folder"), std::string::npos);

    std::string broken = dir.File("libbroken.so");
    FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a shared object\n", f);
    // Closed before the load, so that the buffered text is in the file when the loader opens it.
    std::fclose(f);
    EXPECT_EQ(plugin.LoadFrom(dir.Path(), "libbroken.so"), -1);
    EXPECT_NE(plugin.Error().find("plug-in cannot be loaded: " + broken), std::string::npos)
        << plugin.Error();
    EXPECT_FALSE(plugin.IsLoaded());
    EXPECT_EQ(plugin.Symbol("ZP_Play"), nullptr);
}

}  // namespace
