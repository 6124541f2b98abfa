// The local database against the sqlite3 program: schema, ids, queries, escaping and deletes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "client/media/CDBHandler.h"
#include "support/KillWriter.h"
#include "support/Process.h"

namespace {

// Reads the file through a separate process, so a test sees what really reached the database and
// not what the handler holds in memory. The program prints one row per line with "|" between
// columns, which is why expected strings end in a newline.
std::string Sql(const std::string& db, const std::string& statement)
{
    std::string out;
    kva_test::RunProgram({"sqlite3", db, statement}, &out);
    return out;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// ASSERT needs a void function, and its failure leaves only this helper, not the calling test. The
// folder has to exist, since fopen does not create it.
void Touch(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
}

// The file name joins channel and time: "c1" and 10 give "c110.jpg". The folder stays unset, so a
// test that wants the file deleted along with the row must set szFilePath itself.
GXM::PicCaptureInfo Picture(const std::string& channel, int64_t when, const std::string& remark,
                            const std::string& reason = "manual")
{
    GXM::PicCaptureInfo info(1);
    info.szChnlID = channel;
    info.nFinishTime = when;
    info.szRemark = remark;
    info.szCatchReason = reason;
    info.szDevTitle = "dev";
    info.szFileName = channel + std::to_string(when) + ".jpg";
    // Does not fit in 32 bits, so a narrowed column or variable would show.
    info.nLenth = 5000000000LL;
    return info;
}

// Opens a fresh database for each test. Members are destroyed in reverse order, so the handler
// goes before the temporary folder that holds its file.
class DB : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash matters: tests form paths by appending the file name directly to this
        // folder.
        m_folder = m_dir.Path() + "/res/";
        m_db.AllowDeletesUnder(m_folder);
        ASSERT_EQ(m_db.Open(m_folder.c_str(), "server1"), 0);
        ASSERT_TRUE(m_db.IsReady());
        m_file = m_folder + "server1.db";
    }
    kva_test::TempDir m_dir;
    std::string m_folder;
    std::string m_file;
    GXM::CDBHandler m_db;
};

TEST(CDBHandlerOpen, DefaultsCreateTheFileInTheDataFolderNotTheCurrentDirectory)
{
    kva_test::TempDir data;
    kva_test::TempDir current;
    char old[4096];
    ASSERT_NE(::getcwd(old, sizeof old), nullptr);
    // The working directory is moved to a second folder, so a default path taken relative to it
    // would leave a LocalRes there for the last check to find.
    ASSERT_EQ(::chdir(current.Path().c_str()), 0);
    setenv("KVA_DATA_DIR", data.Path().c_str(), 1);
    {
        GXM::CDBHandler db;
        EXPECT_EQ(db.Open(nullptr, nullptr), 0);
        EXPECT_TRUE(db.IsReady());
        // Opening an already open handler again succeeds.
        EXPECT_EQ(db.Open(nullptr, nullptr), 0);
    }
    unsetenv("KVA_DATA_DIR");
    ASSERT_EQ(::chdir(old), 0);
    std::string file = data.File("LocalRes/LocalResDB.db");
    ASSERT_TRUE(Exists(file));
    // Sorted by name, so the check does not depend on the order in which the tables are created.
    EXPECT_EQ(Sql(file, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;"),
              "Audio\nLocalRec\nPicCapture\n");
    EXPECT_FALSE(Exists(current.File("LocalRes")));
}

TEST(CDBHandlerOpen, NamesThatLeaveTheFolderAreRefused)
{
    kva_test::TempDir dir;
    for (const char* name : {"../x", "a/b", "..", "", "a\\b"}) {
        GXM::CDBHandler db;
        EXPECT_EQ(db.Open((dir.Path() + "/").c_str(), name), -1) << name;
        EXPECT_FALSE(db.IsReady());
        // A handler whose Open was refused stays unusable, and calls on it give -1.
        EXPECT_EQ(db.InsertLocalRecord(GXM::RecordInfo()), -1);
    }
}

TEST(CDBHandlerOpen, OldLocalRecGainsTheSerialColumnOtherTablesAreKept)
{
    kva_test::TempDir dir;
    std::string file = dir.File("old.db");
    // A LocalRec without szFileSNid and with one row already in it, next to an Audio table of an
    // unrelated shape that opening must neither replace nor alter.
    Sql(file,
        "CREATE TABLE LocalRec(nID BIGINT not null primary key,  nProvider INT,szDeptID varchar(256), "
        "szDevID "
        "varchar(256), szDevTitle varchar(256),szChnlID varchar(256), szChnlTitle varchar(256),nStartTime "
        "BIGINT, "
        "nEndTime BIGINT, nLenth BIGINT,szFilePath varchar(512), szFileName varchar(1024));"
        "INSERT INTO LocalRec(nID, szChnlID) VALUES(1, 'c');"
        "CREATE TABLE Audio(a INT);");
    GXM::CDBHandler db;
    ASSERT_EQ(db.Open((dir.Path() + "/").c_str(), "old"), 0);
    EXPECT_TRUE(db.IsReady());
    EXPECT_NE(Sql(file, "PRAGMA table_info(LocalRec);").find("szFileSNid"), std::string::npos);
    // sqlite_master keeps the text of the CREATE statement, so an altered or rebuilt table would
    // differ here.
    EXPECT_EQ(Sql(file, "SELECT sql FROM sqlite_master WHERE name='Audio';"), "CREATE TABLE Audio(a INT)\n");
    GXM::RecordInfo row;
    // The old row holds NULL in most columns, including the new one, and still has to be readable.
    EXPECT_EQ(db.GetLocalRecord(1, row), 0);
    EXPECT_EQ(row.szChnlID, "c");
}

TEST_F(DB, IdsRunFromOneAndTheHighestIsReused)
{
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(m_db.InsertPicCapture(Picture("c1", 100 + i, "r")), 0);
    }
    EXPECT_EQ(Sql(m_file, "SELECT nID FROM PicCapture ORDER BY nID;"), "1\n2\n3\n");
    EXPECT_EQ(m_db.DeletePicCapture(3), -1);  // no file of that name: remove fails
    EXPECT_EQ(Sql(m_file, "SELECT count(*) FROM PicCapture;"), "2\n");
    // A new id is one above the highest present: with 1 and 2 left the next is 3 again. An id kept
    // after its row was deleted can therefore come to name another row.
    ASSERT_EQ(m_db.InsertPicCapture(Picture("c1", 200, "r")), 0);
    EXPECT_EQ(Sql(m_file, "SELECT max(nID) FROM PicCapture;"), "3\n");
    // Lengths above 4 GiB are kept whole.
    EXPECT_EQ(Sql(m_file, "SELECT nLenth FROM PicCapture WHERE nID = 1;"), "5000000000\n");
}

TEST_F(DB, PictureQueryMatchesKeywordsLiterallyAndAppendsPerChannel)
{
    ASSERT_EQ(m_db.InsertPicCapture(Picture("c1", 10, "50%_off\\now")), 0);
    // The decoy: with "%" and "_" taken as wildcards the keyword below would match this remark
    // too.
    ASSERT_EQ(m_db.InsertPicCapture(Picture("c1", 11, "50xyoff\\now")), 0);
    // Quotes and a statement inside a value must be stored as plain text; the row count at the end
    // shows that the table was not harmed.
    ASSERT_EQ(m_db.InsertPicCapture(Picture("c1", 12, "it's \"quoted\"; DROP TABLE x;--")), 0);
    ASSERT_EQ(m_db.InsertPicCapture(Picture("c2", 13, "other")), 0);
    ASSERT_EQ(m_db.InsertPicCapture(Picture("c2", 99, "late")), 0);

    GXM::PicCaptureQueryCond cond;
    // Both bounds are inclusive: the rows at 10 and 13 are found, the one at 99 is not.
    cond.nBegin = 10;
    cond.nEnd = 13;
    cond.ids = {"c1"};
    cond.szRemark = "%_off\\";
    GXM::PicCaptureInfoSet set;
    ASSERT_EQ(m_db.QueryPicCapture(cond, set), 0);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].szRemark, "50%_off\\now");

    cond.szRemark.clear();
    cond.ids = {"c1", "c2"};
    set.clear();
    // Entries 0 to 2 are taken beforehand. The query numbers on from there, channel by channel in
    // the order of the ids: c1 fills 3 to 5 and c2 gets 6, seven in all.
    set[0] = GXM::PicCaptureInfo();
    set[1] = GXM::PicCaptureInfo();
    set[2] = GXM::PicCaptureInfo();
    ASSERT_EQ(m_db.QueryPicCapture(cond, set), 0);
    ASSERT_EQ(set.size(), 7u);
    EXPECT_EQ(set[3].szChnlID, "c1");
    EXPECT_EQ(set[6].szChnlID, "c2");
    EXPECT_EQ(set[6].nFinishTime, 13);
    bool quoted = false;
    // Searched by value, because the test does not fix the order of rows within a channel.
    for (auto& entry : set) {
        quoted = quoted || entry.second.szRemark == "it's \"quoted\"; DROP TABLE x;--";
    }
    EXPECT_TRUE(quoted);
    EXPECT_EQ(Sql(m_file, "SELECT count(*) FROM PicCapture;"), "5\n");
}

TEST_F(DB, PictureReadUpdateAndDeleteWithItsFile)
{
    GXM::PicCaptureInfo info = Picture("c1", 10, "r");
    info.szFilePath = m_folder;
    ASSERT_EQ(m_db.InsertPicCapture(info), 0);
    Touch(m_folder + info.szFileName);
    GXM::PicCaptureInfo read;
    read.szRemark = "untouched";
    // An id without a row is no error: the result is 0 and the output stays as it was. A caller
    // cannot tell from the result alone whether something was found.
    EXPECT_EQ(m_db.GetPicCapture(42, read), 0);
    EXPECT_EQ(read.szRemark, "untouched");
    EXPECT_EQ(m_db.GetPicCapture(0, read), -1);
    ASSERT_EQ(m_db.GetPicCapture(1, read), 0);
    EXPECT_EQ(read.szDevTitle, "dev");
    EXPECT_EQ(read.nType, 1);
    read.szRemark = "new 'remark'";
    EXPECT_EQ(m_db.UpdatePicCapture(read), 0);
    EXPECT_EQ(Sql(m_file, "SELECT szRemark FROM PicCapture;"), "new 'remark'\n");
    GXM::PicCaptureInfo none;
    // A default record carries no valid id, so there is no row to update.
    EXPECT_EQ(m_db.UpdatePicCapture(none), -1);

    // A delete that the database refuses keeps the picture.
    Sql(m_file, "CREATE TRIGGER keep BEFORE DELETE ON PicCapture BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    // -2 stands for a refusal by the database, apart from the -1 for a bad id or a file that could
    // not be removed. The row is tried first, and the file is touched only once the row is gone.
    EXPECT_EQ(m_db.DeletePicCapture(1), -2);
    EXPECT_TRUE(Exists(m_folder + info.szFileName));
    // With the trigger gone the same delete goes through and takes row and file together.
    Sql(m_file, "DROP TRIGGER keep;");
    EXPECT_EQ(m_db.DeletePicCapture(1), 0);
    EXPECT_FALSE(Exists(m_folder + info.szFileName));
    EXPECT_EQ(m_db.DeletePicCapture(0), -1);
}

TEST_F(DB, ListingsHoldEveryRowOfEveryChannelInIdOrder)
{
    GXM::PicCaptureInfoSet pictures;
    GXM::RecordInfoSet records;
    ASSERT_EQ(0, m_db.ListPicCaptures(pictures));
    ASSERT_EQ(0, m_db.ListLocalRecords(records));
    EXPECT_TRUE(pictures.empty());
    EXPECT_TRUE(records.empty());
    // c2 goes in before c1, so a listing sorted by channel would not pass for one in id order.
    for (const char* pszChannel : {"c2", "c1", ""})
        ASSERT_EQ(m_db.InsertPicCapture(Picture(pszChannel, 100, "r")), 0);
    for (const char* pszChannel : {"ch", ""}) {
        GXM::RecordInfo rec;
        rec.szChnlID = pszChannel;
        rec.szFileName = std::string(pszChannel) + "rec.zav";
        ASSERT_EQ(m_db.InsertLocalRecord(rec), 0);
    }
    ASSERT_EQ(0, m_db.ListPicCaptures(pictures));
    ASSERT_EQ(0, m_db.ListLocalRecords(records));
    ASSERT_EQ(3u, pictures.size());
    EXPECT_EQ("c2", pictures[0].szChnlID);
    EXPECT_EQ("", pictures[2].szChnlID) << "a row without a channel is listed too";
    // Set keys count from 0 while ids count from 1, so the entry at 2 has id 3.
    EXPECT_EQ(3, pictures[2].nID);
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("rec.zav", records[1].szFileName);
}

TEST_F(DB, RecordingsBySerialFileAndTime)
{
    // Gives the spans 100-105, 110-115 and 120-125; the first two share the serial S1.
    for (int i = 0; i < 3; ++i) {
        GXM::RecordInfo rec;
        rec.nProvider = 2;
        rec.szChnlID = "ch";
        rec.nStartTime = 100 + 10 * i;
        rec.nEndTime = 105 + 10 * i;
        rec.szFilePath = m_folder;
        rec.szFileName = "rec" + std::to_string(i) + ".zav";
        rec.szFileSNid = i < 2 ? "S1" : "S2";
        rec.nLenth = 3000000000LL;
        ASSERT_EQ(m_db.InsertLocalRecord(rec), 0);
        Touch(m_folder + rec.szFileName);
    }
    EXPECT_EQ(
        Sql(m_file,
            "SELECT nID, nProvider, nStartTime, nEndTime, nLenth, szFileName, szFileSNid FROM LocalRec;"),
        "1|2|100|105|3000000000|rec0.zav|S1\n2|2|110|115|3000000000|rec1.zav|S1\n"
        "3|2|120|125|3000000000|rec2.zav|S2\n");
    GXM::LocalResQueryCond cond;
    cond.nBegin = 110;
    cond.nEnd = 125;
    // The span 110 to 125 takes in the second and third recording. An id without rows adds nothing
    // and does not fail the query.
    cond.ids = {"ch", "none"};
    GXM::RecordInfoSet set;
    ASSERT_EQ(m_db.QueryLocalRecord(cond, set), 0);
    EXPECT_EQ(set.size(), 2u);
    GXM::RecordInfo byFile;
    ASSERT_EQ(m_db.GetLocalRecordByFile(m_folder.c_str(), "rec1.zav", byFile), 0);
    EXPECT_EQ(byFile.nID, 2);
    EXPECT_EQ(m_db.CountLocalRecordBySerial("S1"), 2);
    EXPECT_EQ(m_db.CountLocalRecordBySerial("S9"), 0);
    // Only two of the four places are filled. The rest keep nID 0, which is how a caller finds the
    // end.
    GXM::RecordInfo rows[4];
    ASSERT_EQ(m_db.GetLocalRecordsBySerial("S1", 4, rows), 0);
    EXPECT_EQ(rows[1].szFileName, "rec1.zav");
    EXPECT_EQ(rows[2].nID, 0);
    // Points the row of rec1.zav at a folder that is not there, while its file stays where it was;
    // this sets up the partly failing delete below.
    byFile.szFilePath = "/moved/";
    EXPECT_EQ(m_db.UpdateLocalRecordPath(byFile), 0);
    EXPECT_EQ(Sql(m_file, "SELECT szFilePath FROM LocalRec WHERE nID = 2;"), "/moved/\n");
    // One file that cannot be removed turns the result into -1 but does not stop the rest:
    // rec0.zav and both rows of S1 are gone afterwards.
    EXPECT_EQ(m_db.DeleteLocalRecordsBySerial("S1"),
              -1);  // rec1's row now names a folder that does not exist
    EXPECT_FALSE(Exists(m_folder + "rec0.zav"));
    EXPECT_EQ(m_db.CountLocalRecordBySerial("S1"), 0);
    EXPECT_EQ(m_db.DeleteLocalRecord(3), 0);
    EXPECT_FALSE(Exists(m_folder + "rec2.zav"));
    EXPECT_EQ(Sql(m_file, "SELECT count(*) FROM LocalRec;"), "0\n");
}

// The reverse of pictures: there a refusing database gives -2 and keeps the file, here the file
// goes, the row stays and the result is still 0. A row can thus outlive its recording.
TEST_F(DB, RecordingDeleteRemovesTheFileEvenWhenTheRowStays)
{
    GXM::RecordInfo rec;
    rec.szChnlID = "ch";
    rec.szFilePath = m_folder;
    rec.szFileName = "keep.zav";
    ASSERT_EQ(m_db.InsertLocalRecord(rec), 0);
    Touch(m_folder + "keep.zav");
    Sql(m_file, "CREATE TRIGGER keep BEFORE DELETE ON LocalRec BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    EXPECT_EQ(m_db.DeleteLocalRecord(1), 0);
    EXPECT_FALSE(Exists(m_folder + "keep.zav"));
    EXPECT_EQ(Sql(m_file, "SELECT count(*) FROM LocalRec;"), "1\n");
}

TEST_F(DB, AudioRowsAndBothFilesDeleted)
{
    GXM::AudioInfo audio;
    audio.szDeptID = "dept";
    audio.nStartTime = 5;
    audio.nEndTime = 9;
    audio.szFilePath = m_folder;
    audio.szSrcFileName = "a.pcm";
    audio.szDstFileName = "a.wav";
    audio.nSrcLenth = 10;
    audio.nDstLenth = 20;
    ASSERT_EQ(m_db.InsertAudio(audio), 0);
    Touch(m_folder + "a.pcm");
    Touch(m_folder + "a.wav");
    GXM::LocalResQueryCond cond;
    cond.nBegin = 0;
    cond.nEnd = 10;
    // For audio the ids are matched against the department, not a channel.
    cond.ids = {"dept"};
    GXM::AudioInfoSet set;
    ASSERT_EQ(m_db.QueryAudio(cond, set), 0);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].nDstLenth, 20);
    GXM::AudioInfo read;
    EXPECT_EQ(m_db.GetAudio(0, read), -1);
    ASSERT_EQ(m_db.GetAudio(1, read), 0);
    EXPECT_EQ(read.szDstFileName, "a.wav");
    // One row names a source and a converted file, and a single delete has to remove both.
    EXPECT_EQ(m_db.DeleteAudio(1), 0);
    EXPECT_FALSE(Exists(m_folder + "a.pcm"));
    EXPECT_FALSE(Exists(m_folder + "a.wav"));
}

TEST(CFileSave, PicturesAndRecordingFiles)
{
    kva_test::TempDir dir;
    GXM::CFileSave save;
    // Neither level exists yet; saving a picture creates the missing folders.
    std::string folder = dir.Path() + "/p/q";
    const char data[] = "BMdata";
    // The format picks only the ending, 0 for .bmp and 1 for .jpg. The bytes are not checked,
    // since the same data is accepted for both.
    EXPECT_EQ(save.PicSaveAs(0, data, 6, folder.c_str(), "one"), 0);
    EXPECT_TRUE(Exists(folder + "/one.bmp"));
    EXPECT_EQ(save.PicSaveAs(1, data, 6, folder.c_str(), "two"), 0);
    EXPECT_TRUE(Exists(folder + "/two.jpg"));
    EXPECT_EQ(save.PicSaveAs(1, data, 0, folder.c_str(), "three"), -1);
    EXPECT_EQ(save.PicSaveAs(1, data, 6, nullptr, "three"), -1);
    save.AllowDeletesUnder(dir.Path() + "/r");
    // The caller owns the returned FILE and closes it.
    FILE* f = save.OpenWriteFile((dir.Path() + "/r/").c_str(), "x.zav");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // The folder may come with or without a trailing slash: it was opened with one and is deleted
    // from without.
    EXPECT_EQ(save.DeleteSaveFile((dir.Path() + "/r").c_str(), "x.zav"), 0);
    EXPECT_EQ(save.DeleteSaveFile(nullptr, "x"), -1);
}

TEST(CFileSave, APictureWriterKilledAtRandomLeavesTheOldOrTheNewPictureWhole)
{
    kva_test::TempDir dir;
    const std::string folder = dir.Path() + "/pictures";
    const std::string path = folder + "/snap.jpg";
    // 2 MiB and 3 MiB of different letters: a cut or mixed file equals neither, and the size gives
    // a kill time to land inside a write.
    const std::string a(2 << 20, 'a'), b(3 << 20, 'b');
    ASSERT_EQ(GXM::CFileSave::CheckDirWithUnicode(folder), 0);
    {
        std::ofstream(path, std::ios::binary) << a;
    }
    const int leftBehind = kva_test::KillWriterAtRandom(
        20, folder, 1,
        [&](int i) {
            GXM::CFileSave save;
            // Alternates the two contents, so that each save replaces a picture that differs from
            // the new one.
            const std::string& bytes = i % 2 ? a : b;
            save.PicSaveAs(1, bytes.data(), int(bytes.size()), folder.c_str(), "snap");
        },
        [&](int round) {
            const std::string bytes = kva_test::FileBytes(path);
            EXPECT_TRUE(bytes == a || bytes == b) << "round " << round << " size " << bytes.size();
            // The next run's first picture clears what the killed one left.
            EXPECT_TRUE(kva_test::InNewProcess([&] {
                GXM::CFileSave save;
                return save.PicSaveAs(0, "BM", 2, folder.c_str(), "other");
            }));
            // Just snap.jpg and other.bmp; a part file left by the killed writer would be a third
            // name.
            EXPECT_EQ(2u, kva_test::FolderNames(folder).size()) << "round " << round;
            // Put back to the single picture, so the count holds in the next round as well.
            std::remove((folder + "/other.bmp").c_str());
        });
    // Without at least one interrupted write the rounds above would have proved nothing.
    EXPECT_GT(leftBehind, 0) << "no kill fell inside a write";
}

TEST(CFileSave, DeletesOnlyBelowTheAllowedFolders)
{
    kva_test::TempDir dir;
    const std::string allowed = dir.Path() + "/pictures";
    const std::string other = dir.Path() + "/other";
    ASSERT_EQ(GXM::CFileSave::CheckDirWithUnicode(allowed + "/sub/"), 0);
    ASSERT_EQ(GXM::CFileSave::CheckDirWithUnicode(other + "/"), 0);
    // A link inside the allowed folder that leads out of it: the path looks allowed, the file it
    // reaches is not.
    ASSERT_EQ(::symlink(other.c_str(), (allowed + "/link").c_str()), 0);
    // A delete request as folder and name, and the real path of the file it would reach.
    struct Row {
        const char* what;
        std::string folder;
        std::string name;
        std::string file;  // what the delete would remove
        bool removed;
    } rows[] = {
        {"in the folder", allowed, "a.jpg", allowed + "/a.jpg", true},
        {"below it", allowed + "/sub", "b.jpg", allowed + "/sub/b.jpg", true},
        {"elsewhere", other, "c.jpg", other + "/c.jpg", false},
        {"climbing out", allowed + "/..", "other/d.jpg", other + "/d.jpg", false},
        {"climbing out in the name", allowed, "../other/e.jpg", other + "/e.jpg", false},
        {"through a link", allowed + "/link", "f.jpg", other + "/f.jpg", false},
        {"a folder of the same prefix", dir.Path() + "/pictures-old", "g.jpg",
         dir.Path() + "/pictures-old/g.jpg", false},
    };
    GXM::CFileSave save;
    save.AllowDeletesUnder(allowed);
    // "pictures-old" begins with "pictures", so comparing plain text without regard to where a
    // folder name ends would let it through.
    ASSERT_EQ(GXM::CFileSave::CheckDirWithUnicode(dir.Path() + "/pictures-old/"), 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Created under its real path, so the file is there to be lost whichever spelling the
        // request uses.
        Touch(row.file);
        EXPECT_EQ(save.DeleteSaveFile(row.folder.c_str(), row.name.c_str()), row.removed ? 0 : -1);
        EXPECT_EQ(Exists(row.file), !row.removed);
    }
    // Without an allowed folder nothing is removed.
    GXM::CFileSave none;
    Touch(allowed + "/h.jpg");
    EXPECT_EQ(none.DeleteSaveFile(allowed.c_str(), "h.jpg"), -1);
    EXPECT_TRUE(Exists(allowed + "/h.jpg"));
}

TEST_F(DB, ARowNamingAFileOutsideTheFoldersKeepsTheFile)
{
    // Next to the fixture's res folder, which is the only one deletes were allowed under.
    const std::string outside = m_dir.Path() + "/elsewhere/";
    ASSERT_EQ(GXM::CFileSave::CheckDirWithUnicode(outside), 0);
    GXM::PicCaptureInfo info = Picture("DEV1$1$0$1", 1700000000000LL, "r");
    info.szFilePath = outside;
    ASSERT_EQ(m_db.InsertPicCapture(info), 0);
    Touch(outside + info.szFileName);
    EXPECT_EQ(m_db.DeletePicCapture(1), -1);
    EXPECT_TRUE(Exists(outside + info.szFileName));
    EXPECT_EQ(Sql(m_file, "SELECT COUNT(*) FROM PicCapture;"), "0\n") << "the row goes, the file stays";
}

}  // namespace
