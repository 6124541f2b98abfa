// Snapshot file names built from the platform's device and channel names stay
// inside the picture folder, keep no control characters and never replace an
// older picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "gui/common/videogrid/QSnapPic.h"

namespace {

// Feeds hostile, empty and non-Latin names to QSnapPic::FileFor and checks the path it returns,
// then calls it repeatedly with the same names while the earlier files exist. FileFor only
// proposes a path; creating the file is left to the caller, and the second test relies on that.
TEST(SnapshotFileName, NamesFromThePlatformStayInTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each replaced character becomes one underscore, and one more follows each name: "../../etc"
    // gives six underscores and "etc", then "_passwd_". With both names empty the channel id takes
    // their place.
    const struct {
        const char* pszDevice;
        const char* pszChannel;
        const char* pszId;
        const char* pszStart;
    } rows[] = {
        {"dev1", "cam0", "DEV1$1$0$0", "dev1_cam0_"},      {"", "", "DEV1$1$0$0", "DEV1$1$0$0_"},
        {"../../etc", "passwd", "x", "______etc_passwd_"}, {"gate/north", "cam\\1", "x", "gate_north_cam_1_"},
        {"lobby\n", "door\t\x01", "x", "lobby__door___"},  {"..", "..", "x", "_____"},
        {"大门", "摄像机1", "x", "大门_摄像机1_"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszDevice);
        GXM::CapturePicInfo info;
        info.strDeviceName = QString::fromUtf8(row.pszDevice);
        info.strChannelName = QString::fromUtf8(row.pszChannel);
        info.strChannelId = QString::fromUtf8(row.pszId);
        const QFileInfo file(GXM::QSnapPic::FileFor(dir.path(), info));
        // A slash that survived in a name would make the parent a subfolder, such as "gate", and
        // this comparison would fail.
        EXPECT_EQ(QDir(dir.path()).absolutePath(), file.absolutePath());
        EXPECT_TRUE(file.fileName().startsWith(QString::fromUtf8(row.pszStart)))
            << file.fileName().toStdString();
        EXPECT_TRUE(file.fileName().endsWith(".jpg"));
        EXPECT_FALSE(file.fileName().contains("..")) << file.fileName().toStdString();
        for (const QChar c : file.fileName())
            EXPECT_GE(c.unicode(), 0x20) << file.fileName().toStdString();
    }
}

TEST(SnapshotFileName, ASecondPictureInTheSameSecondKeepsTheFirst)
{
    QTemporaryDir dir;
    GXM::CapturePicInfo info;
    info.strDeviceName = "dev1";
    info.strChannelName = "cam0";
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        const QString strFile = GXM::QSnapPic::FileFor(dir.path(), info);
        EXPECT_FALSE(QFileInfo::exists(strFile)) << strFile.toStdString();
        EXPECT_FALSE(seen.contains(strFile));
        seen << strFile;
        QFile file(strFile);
        // Opening for writing creates the file on disk, so the next round has to find a different
        // name.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

}  // namespace
