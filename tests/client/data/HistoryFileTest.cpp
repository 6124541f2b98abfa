/*
 * Exercises the history of channels, which is kept in memory and, once a path is set, in a file of
 * fixed 332-byte records. Update adds records to both and holds each to the newest 20, Load fills
 * the memory from the file, and Rewrite replaces the file alone. The cases also cover a record cut
 * short, and writes that fail while the memory still changes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "client/data/FileStore.h"
#include "client/data/HistoryFile.h"
#include "support/Process.h"

using GXM::HistoryFile;
using GXM::HistoryRecord;

namespace {

// The number goes into the name, the id and the index, so a record shows where it came from:
// Channels(100, 15) gives Camera 100 to Camera 114.
std::vector<HistoryRecord> Channels(int from, int count)
{
    std::vector<HistoryRecord> out;
    for (int i = from; i < from + count; ++i)
        out.push_back({"Camera " + std::to_string(i), "DEV$1$0$" + std::to_string(i), 44, i});
    return out;
}

std::string TempPath()
{
    return testing::TempDir() + "/" + std::to_string(getpid()) + "-History.record";
}

}  // namespace

TEST(HistoryFile, NameJoinsTheSanitisedParts)
{
    EXPECT_EQ("/data/10.0.0.1-admin-History.record",
              HistoryFile::FileName("/data/", "10.0.0.1", "admin", ""));
    EXPECT_EQ("/data/10.0.0.1-admin-tourHistory.record",
              HistoryFile::FileName("/data/", "10.0.0.1", "admin", "tour"));
    // Slashes and a part made only of dots are replaced, so no part can climb out of the folder:
    // the last one turns from two dots into two underscores.
    EXPECT_EQ("/data/h-.._.._x-__History.record", HistoryFile::FileName("/data/", "h", "../../x", ".."));
}

TEST(HistoryFile, RecordLayout)
{
    HistoryRecord r{std::string(300, 'n'), std::string(80, 'c'), 45, -2};
    std::string bytes = HistoryFile::Encode(r);
    // 260 bytes of name, 64 of channel id and two 4-byte integers make 332. The last name byte is
    // therefore 259 and the last id byte 260 + 63 = 323.
    ASSERT_EQ(332u, bytes.size());
    EXPECT_EQ('\0', bytes[259]) << "the name keeps a terminator";
    EXPECT_EQ('\0', bytes[323]);
    // Both integers are little-endian: 45 is 0x2d in the first byte, and -2 is stored in two's
    // complement.
    EXPECT_EQ(std::string("\x2d\0\0\0", 4), bytes.substr(324, 4));
    EXPECT_EQ(std::string("\xfe\xff\xff\xff", 4), bytes.substr(328, 4));
    HistoryRecord back = HistoryFile::Decode(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(std::string(259, 'n'), back.m_strName);
    EXPECT_EQ(std::string(63, 'c'), back.m_strChannelId);
    EXPECT_EQ(-2, back.m_nChannelIndex);

    // A full field written by another program is read without running over.
    std::string full(332, 'z');
    // With no terminator in either field, decoding has to stop at the field's width, 260 and 64
    // bytes, and not at the next zero.
    HistoryRecord z = HistoryFile::Decode(reinterpret_cast<const unsigned char*>(full.data()));
    EXPECT_EQ(260u, z.m_strName.size());
    EXPECT_EQ(64u, z.m_strChannelId.size());
}

TEST(HistoryFile, CapOfTwentyInMemoryAndInTheFile)
{
    std::string path = TempPath();
    remove(path.c_str());
    HistoryFile history;
    history.SetPath(path);
    EXPECT_EQ(-7001, history.Update({}));

    // 25 records go into room for 20, so Camera 0 to Camera 4 drop out and Camera 5 comes first.
    ASSERT_EQ(0, history.Update(Channels(0, 25)));
    ASSERT_EQ(20u, history.Records().size());
    EXPECT_EQ("Camera 5", history.Records().front().m_strName);
    EXPECT_EQ(20u, HistoryFile::ReadFile(path).size());

    ASSERT_EQ(0, history.Clear());
    EXPECT_TRUE(HistoryFile::ReadFile(path).empty());
    ASSERT_EQ(0, history.Update(Channels(100, 15)));
    // 15 + 10 is 5 over the cap, so Camera 100 to 104 go. The older ten, 105 to 114, take places 0
    // to 9 and the new ones start at 10.
    ASSERT_EQ(0, history.Update(Channels(200, 10)));
    std::vector<HistoryRecord> file = HistoryFile::ReadFile(path);
    ASSERT_EQ(20u, file.size());
    EXPECT_EQ("Camera 105", file.front().m_strName) << "the 5 oldest left";
    EXPECT_EQ("Camera 114", file[9].m_strName);
    EXPECT_EQ("Camera 200", file[10].m_strName);
    EXPECT_EQ("Camera 209", file.back().m_strName);

    // Checked by an outside reader of the same layout.
    std::string script =
        "python3 -c \"import struct,sys; d=open(sys.argv[1],'rb').read(); "
        "assert len(d)==20*332; n,c,k,i=struct.unpack('<260s64sii', d[:332]); "
        "assert n.rstrip(b'\\\\0')==b'Camera 105' and k==44 and i==105\" '" +
        path + "'";
    EXPECT_EQ(0, system(script.c_str()));

    HistoryFile reopened;
    reopened.SetPath(path);
    reopened.Load();
    EXPECT_EQ(20u, reopened.Records().size());
    ASSERT_EQ(0, reopened.Rewrite({}));
    EXPECT_TRUE(HistoryFile::ReadFile(path).empty());
    EXPECT_EQ(20u, reopened.Records().size()) << "a rewrite leaves the memory";
    remove(path.c_str());
}

TEST(HistoryFile, WithoutAPathOnlyMemoryChanges)
{
    HistoryFile history;
    ASSERT_EQ(0, history.Update(Channels(0, 3)));
    EXPECT_EQ(3u, history.Records().size());
    EXPECT_EQ(0, history.Clear());
}

TEST(HistoryFile, ACutRecordAtTheEndIsDroppedSoTheNextRecordsStayInStep)
{
    kva_test::TempDir dir;
    const std::string path = dir.File("h-admin-History.record");
    HistoryFile history;
    history.SetPath(path);
    ASSERT_EQ(0, history.Update(Channels(0, 3)));
    // A write that a crash stopped 100 bytes into its record.
    std::ofstream(path, std::ios::binary | std::ios::app)
        << HistoryFile::Encode(Channels(3, 1)[0]).substr(0, 100);
    EXPECT_EQ(3u, HistoryFile::ReadFile(path).size()) << "the cut record is not read";

    HistoryFile reopened;
    reopened.SetPath(path);
    reopened.Load();
    ASSERT_EQ(3u, reopened.Records().size());
    // Had the 100 stray bytes stayed, these two records would start 100 bytes off and decode as
    // garbage. The length checked below, 5 * 332, shows they are gone.
    ASSERT_EQ(0, reopened.Update(Channels(10, 2)));
    std::vector<HistoryRecord> file = HistoryFile::ReadFile(path);
    ASSERT_EQ(5u, file.size());
    EXPECT_EQ("Camera 2", file[2].m_strName);
    EXPECT_EQ("Camera 10", file[3].m_strName);
    EXPECT_EQ("Camera 11", file[4].m_strName) << "the newest record is whole";
    EXPECT_EQ(11, file[4].m_nChannelIndex);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    EXPECT_EQ(5 * 332, int(in.tellg()));
}

TEST(HistoryFile, AFailedWriteIsReported)
{
    kva_test::TempDir dir;
    // Appends only: a whole write would put its temporary beside /dev/full.
    HistoryFile full;
    // On Linux this device fails writes with a no-space error. Three records stay under the cap,
    // so the update appends.
    full.SetPath("/dev/full");
    EXPECT_EQ(GXM::HistoryFileResult::kWriteFailed, full.Update(Channels(0, 3))) << "a full disk";
    EXPECT_EQ(3u, full.Records().size()) << "the memory is updated all the same";

    HistoryFile missing;
    missing.SetPath(dir.File("missing/h-History.record"));
    EXPECT_EQ(GXM::HistoryFileResult::kWriteFailed, missing.Update(Channels(0, 3))) << "appended";
    // 3 + 20 passes the cap, so this update takes the path that writes the whole file, which must
    // report the missing folder too.
    EXPECT_EQ(GXM::HistoryFileResult::kWriteFailed, missing.Update(Channels(3, 20))) << "rewritten";
    EXPECT_EQ(20u, missing.Records().size());
    EXPECT_EQ(GXM::HistoryFileResult::kWriteFailed, missing.Rewrite(Channels(0, 1)));
    EXPECT_EQ(GXM::HistoryFileResult::kWriteFailed, missing.Clear());

    // Root may write to a file whatever its mode bits say, so the read-only case proves nothing
    // there.
    if (geteuid() != 0) {
        const std::string path = dir.File("h-History.record");
        HistoryFile history;
        history.SetPath(path);
        ASSERT_EQ(0, history.Update(Channels(0, 1)));
        ASSERT_EQ(0, chmod(path.c_str(), 0400));
        EXPECT_EQ(GXM::HistoryFileResult::kWriteFailed, history.Update(Channels(1, 1))) << "a read-only file";
        chmod(path.c_str(), 0600);
    }
}
