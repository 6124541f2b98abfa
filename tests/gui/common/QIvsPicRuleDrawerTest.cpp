// The IVS rule drawer: loading stored alarm pictures, and the rule, marks,
// objects, tracks and description drawn over them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <string>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/IDrawDescription.h"
#include "gui/common/QCommonCtrl/QIvsPicRuleDrawer.h"
#include "jpeginfo/JpegInfo.h"
#include "support/KillWriter.h"
#include "wbl/charset/DCharsetConv.h"
#include "zrconfigsdk/ZrConfigSdk.h"

using namespace GXM;

namespace {

// A rule record under construction: little-endian fields at their offsets.
class Record {
public:
    // Bytes not set stay 0, so a count left out is zero and the name is empty. The setters check
    // no bounds; offsets must stay inside the 20000 bytes.
    Record() : m_bytes(20000, '\0') {}
    Record& Int(int nOffset, int32_t nValue)
    {
        // Low byte first whatever the host: 4096 (0x1000) becomes 00 10 00 00. The unsigned cast
        // keeps the shift well defined for a negative value.
        for (int i = 0; i < 4; ++i)
            m_bytes[nOffset + i] = char((uint32_t(nValue) >> (8 * i)) & 0xFF);
        return *this;
    }
    Record& Byte(int nOffset, int nValue)
    {
        m_bytes[nOffset] = char(nValue);
        return *this;
    }
    // Writes a 32-bit count and, at an offset of its own, four bytes per point: x then y, each 16
    // bits, low byte first. (1024, 4096) becomes 00 04 00 10. A negative nCount means the list's
    // own size. Twenty points take 80 bytes, so a list at 908 ends right where its count at 988
    // begins.
    Record& Points(int nCountOffset, int nPointsOffset, const QVector<QPoint>& points, int nCount = -1)
    {
        Int(nCountOffset, nCount >= 0 ? nCount : points.size());
        for (int i = 0; i < points.size(); ++i) {
            const int16_t x = int16_t(points[i].x());
            const int16_t y = int16_t(points[i].y());
            m_bytes[nPointsOffset + 4 * i] = char(x & 0xFF);
            m_bytes[nPointsOffset + 4 * i + 1] = char((x >> 8) & 0xFF);
            m_bytes[nPointsOffset + 4 * i + 2] = char(y & 0xFF);
            m_bytes[nPointsOffset + 4 * i + 3] = char((y >> 8) & 0xFF);
        }
        return *this;
    }
    Record& Box(int nOffset, int l, int t, int r, int b)
    {
        return Int(nOffset, l).Int(nOffset + 4, t).Int(nOffset + 8, r).Int(nOffset + 12, b);
    }
    // Copies the name, converted to the local character set, to offset 4 without a terminator. It
    // ends at the record's zero bytes, so a shorter name set over a longer one would keep the old
    // tail.
    Record& Name(const char* pszUtf8)
    {
        std::string local;
        EXPECT_EQ(0, wbl::DCharsetConv::Utf8ToLocal(pszUtf8, local));
        std::memcpy(m_bytes.data() + 4, local.data(), local.size());
        return *this;
    }
    QByteArray m_bytes;
};

// Appends instead of replacing, so the list's size tells how often a description was reported.
struct Receiver : IDrawDescription {
    void SetDescription(const QString& strText) override { texts << strText; }
    QStringList texts;
};

// The path through the fixture: Write makes a file, LoadPicture reads it and calls the reader
// installed in SetUp, which answers with m_nEvent and m_record, and DrawRules paints from that.
// Fill m_record before calling Draw, since the load inside it fetches the record.
class RuleDrawer : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        QBuffer buffer(&m_jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPG"));
        // The reader is shared by all drawers and the lambda holds this, so TearDown has to take
        // it out before the fixture is destroyed. The comparison inside shows that the loader
        // passes on the JPEG alone, without the information block or the length.
        QIvsPicRuleDrawer::SetRuleInfoReader([this](const QByteArray& picture, qint64, const auto& callback) {
            EXPECT_EQ(m_jpeg, picture);
            callback(m_nEvent, "", 0);  // an empty record is passed by
            callback(m_nEvent, m_record.m_bytes.constData(), m_record.m_bytes.size());
        });
    }
    void TearDown() override { QIvsPicRuleDrawer::SetRuleInfoReader(nullptr); }
    // A stored alarm picture: the JPEG, an information block, the JPEG's length.
    QString Write(int nInfoBytes, const QByteArray& trailer = QByteArray())
    {
        const QString strPath = m_dir.filePath(QString("alarm%1.jpg").arg(m_nFiles++));
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(m_jpeg);
        file.write(QByteArray(nInfoBytes, 'i'));
        file.write(trailer.isEmpty() ? QByteArray::number(m_jpeg.size()).rightJustified(8, '0') : trailer);
        return strPath;
    }
    // Loads the record as type nType and draws it on a white 320 x 240 picture.
    QImage Draw(int nType, Receiver* pReceiver = nullptr, const QPoint& offset = QPoint())
    {
        // The drawer reports the event number plus 300 as its type, so type 302 needs event 2.
        m_nEvent = nType - 300;
        EXPECT_EQ(0, m_drawer.LoadPicture(Write(QIvsPicRuleDrawer::kRuleSize).toLocal8Bit().constData()));
        QImage image(320 + offset.x(), 240 + offset.y(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The right and bottom bounds are inclusive, 319 and 239 without an offset. The record's
        // grid has 8192 units each way, so x = 1024 lands on 1024 * 320 / 8192 = 40 and y = 4096
        // on 120.
        m_drawer.DrawRules(&painter, offset.x(), offset.y(), offset.x() + 319, offset.y() + 239, pReceiver);
        return image;
    }
    // Counts exact matches only, with the rectangle's edges included. nSkipColumn leaves out one
    // column, so that a mark's vertical bar is not taken for its arrowhead; -1 skips none.
    static int Count(const QImage& image, const QRect& area, QRgb colour, int nSkipColumn = -1)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += x != nSkipColumn && image.pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    QTemporaryDir m_dir;
    int m_nFiles = 0;
    QByteArray m_jpeg;
    Record m_record;
    int m_nEvent = 2;
    QIvsPicRuleDrawer m_drawer;
};

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);

TEST_F(RuleDrawer, ASaveKilledAtRandomLeavesTheOldOrTheNewPictureWhole)
{
    // The fixture's reader expects m_jpeg and would fail on these pictures.
    QIvsPicRuleDrawer::SetRuleInfoReader(nullptr);
    // Pictures of some megabytes, so that kills fall inside the writes.
    const QByteArray pictures[2] = {QByteArray(3 << 20, 'a'), QByteArray(2 << 20, 'b')};
    QIvsPicRuleDrawer drawers[2];
    for (int i = 0; i < 2; ++i) {
        const QString strPath = m_dir.filePath(QString("big%1.jpg").arg(i));
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Size and filler both differ, so a file mixed from the two equals neither. The loader
        // goes by the trailing length and accepts bytes that are no real JPEG.
        file.write(pictures[i] + QByteArray::number(pictures[i].size()).rightJustified(8, '0'));
        file.close();
        ASSERT_EQ(0, drawers[i].LoadPicture(strPath.toLocal8Bit().constData()));
    }
    // A folder apart from the sources, so that it holds only the saved file and whatever a killed
    // save leaves.
    QTemporaryDir folder;
    const QString strSaved = folder.filePath("saved.jpg");
    // Starts the target as a whole picture, so that a kill during the very first save still leaves
    // an old one to find. The temporary stream is closed at the end of the statement.
    std::ofstream(strSaved.toStdString(), std::ios::binary) << pictures[0].toStdString();
    const int leftBehind = kva_test::KillWriterAtRandom(
        20, folder.path().toStdString(), 1, [&](int i) { drawers[i % 2].SavePicture(strSaved); },
        [&](int round) {
            const std::string bytes = kva_test::FileBytes(strSaved.toStdString());
            EXPECT_TRUE(bytes == pictures[0].toStdString() || bytes == pictures[1].toStdString())
                << "round " << round << " size " << bytes.size();
        });
    // Without this the test could pass with every kill falling between saves, which would prove
    // nothing.
    EXPECT_GT(leftBehind, 0) << "no kill fell inside a write";
}

TEST_F(RuleDrawer, LoadingAndSaving)
{
    EXPECT_EQ(-1, m_drawer.LoadPicture(nullptr));
    EXPECT_EQ(-1, m_drawer.LoadPicture(m_dir.filePath("missing.jpg").toLocal8Bit().constData()));
    ASSERT_EQ(0, m_drawer.LoadPicture(Write(100).toLocal8Bit().constData()));
    EXPECT_TRUE(m_drawer.HasPicture());
    EXPECT_EQ(m_jpeg.size(), m_drawer.GetPictureLength());
    EXPECT_EQ(302, m_drawer.AlarmType());
    EXPECT_TRUE(m_drawer.HasRuleRecord());
    // Eight bytes are no alarm picture: what was loaded stays.
    const QString strShort = m_dir.filePath("short.jpg");
    QFile file(strShort);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("00000000");
    file.close();
    EXPECT_EQ(-1, m_drawer.LoadPicture(strShort.toLocal8Bit().constData()));
    EXPECT_TRUE(m_drawer.HasPicture());
    // Only the JPEG is saved.
    const QString strSaved = m_dir.filePath("saved.jpg");
    EXPECT_TRUE(m_drawer.SavePicture(strSaved));
    QFile saved(strSaved);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(m_jpeg, saved.readAll());
    EXPECT_FALSE(m_drawer.SavePicture(m_dir.filePath("missing/saved.jpg")));
    EXPECT_FALSE(QIvsPicRuleDrawer().SavePicture(strSaved)) << "no picture";

    const struct {
        const char* pszName;
        QByteArray trailer;
        int nInfo;
        bool bPicture;
        bool bRule;
    } cases[] = {
        {"not a number", "abcdefgh", 10, false, false},
        {"longer than the file", "99999999", 10, false, false},
        {"negative", "-0000005", 10, false, false},
        {"leading blanks", QByteArray::number(m_jpeg.size()).rightJustified(8, ' '), 10, true, true},
        {"no information block", QByteArray(), 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The load returns 0 in all five rows, so only HasPicture tells whether the length was
        // usable. A bad length also drops the picture loaded before, unlike the eight-byte file
        // above, which changes nothing.
        ASSERT_EQ(0, m_drawer.LoadPicture(Write(c.nInfo, c.trailer).toLocal8Bit().constData()));
        EXPECT_EQ(c.bPicture, m_drawer.HasPicture());
        EXPECT_EQ(c.bRule, m_drawer.HasRuleRecord());
    }
    m_drawer.Clear();
    EXPECT_FALSE(m_drawer.HasPicture());
    EXPECT_EQ(0, m_drawer.AlarmType());
}

TEST_F(RuleDrawer, CrossLineWithItsMarkObjectAndDescription)
{
    // A line across the middle, direction 0, one object box.
    m_record.Name("门口")
        .Points(988, 908, {QPoint(1024, 4096), QPoint(7168, 4096)})
        .Byte(1077, 0)
        .Box(324, 5000, 500, 7000, 2000);
    Receiver receiver;
    const QImage image = Draw(302, &receiver);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    image.save(QString(KVA_ARTEFACT_DIR) + "/ivs-cross-line.png");
    EXPECT_EQ(kBlue, image.pixel(100, 120));                          // the line: grid 4096 is pixel 120
    EXPECT_EQ(kBlue, image.pixel(160, 105));                          // the mark's bar at the midpoint
    // The line runs from pixel 40 to 280, so its midpoint is 160; that column is skipped because
    // the bar lies there.
    EXPECT_GT(Count(image, QRect(150, 125, 21, 16), kBlue, 160), 0);  // arrowhead below
    EXPECT_EQ(0, Count(image, QRect(150, 99, 21, 16), kBlue, 160));   // none above
    // The box's left 5000 and top 500 come to 195.3 and 14.6 and are cut to 195 and 14.
    EXPECT_EQ(kRed, image.pixel(230, 14));                            // the box's top edge
    EXPECT_EQ(kRed, image.pixel(195, 40));                            // its left edge
    EXPECT_GT(Count(image, QRect(40, 100, 40, 19), kBlue), 0);        // the name above the line's left end
    ASSERT_EQ(1, receiver.texts.size());
    EXPECT_EQ(
        QString("Detect Event:%1-%2").arg(QCommon::CovertAlarmNameByType(302), QString::fromUtf8("门口")),
        receiver.texts[0]);

    // A segment of 50 pixels or less gets no mark.
    m_record.Byte(4, 0).Points(988, 908, {QPoint(1024, 4096), QPoint(2304, 4096)});  // 40 px, no name
    // Grid 1024 and 2304 are pixels 40 and 90: exactly 50 apart, the longest segment without a
    // mark. The zero at offset 4 empties the name, whose blue text would otherwise fall into the
    // counted area.
    const QImage shortLine = Draw(302);
    EXPECT_EQ(0, Count(shortLine, QRect(40, 99, 41, 16), kBlue));
}

TEST_F(RuleDrawer, RegionEdgesPointInOrOut)
{
    // A square region, top edge from (80, 60) to (240, 60): inside is below it.
    const QVector<QPoint> square = {QPoint(2048, 2048), QPoint(6144, 2048), QPoint(6144, 6144),
                                    QPoint(2048, 6144)};
    const struct {
        int nDirection;
        bool bBelow;
        bool bAbove;
    } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDirection);
        m_record = Record();
        m_record.Points(988, 908, square).Byte(1077, c.nDirection).Byte(1078, 1);
        Receiver receiver;
        const QImage image = Draw(303, &receiver);
        // The top edge's mark is centred on x = 160 at y = 60; the two areas cover rows 65 to 80
        // inside the region and 39 to 54 outside.
        EXPECT_EQ(c.bBelow, Count(image, QRect(150, 65, 21, 16), kBlue, 160) > 0);
        EXPECT_EQ(c.bAbove, Count(image, QRect(150, 39, 21, 16), kBlue, 160) > 0);
        ASSERT_EQ(1, receiver.texts.size());
        const char* pszAction = c.nDirection == 0   ? ":Enter Region"
                                : c.nDirection == 1 ? ":Leave Region"
                                                    : "";
        // The name is empty, so the action follows the dash directly; direction 2 adds no action
        // and the text ends with the dash.
        EXPECT_TRUE(receiver.texts[0].endsWith(QString("-") + pszAction)) << receiver.texts[0].toStdString();
    }
}

TEST_F(RuleDrawer, RegionWithManyObjects)
{
    m_record.Points(988, 908, {QPoint(100, 100), QPoint(8000, 100), QPoint(8000, 8000)})
        .Byte(1078, 2)
        .Int(1888, 18);
    // Boxes lie 680 bytes apart and track lists 84, a count plus twenty points. The 16th box
    // starts at 12232, but the 17th at 12912, past 12776 where the track lists begin. On the
    // picture each box starts 20 pixels to the right of the one before.
    for (int i = 0; i < 18; ++i) {
        m_record.Box(2032 + 680 * i, 512 * i, 6000, 512 * i + 256, 7000);
        m_record.Points(12776 + 84 * i, 12780 + 84 * i, {QPoint(512 * i, 1000), QPoint(512 * i + 256, 1500)});
    }
    Receiver receiver;
    const QImage image = Draw(303, &receiver);
    // Sixteen boxes drawn, the 17th and 18th not.
    EXPECT_EQ(kRed, image.pixel(15 * 20 + 2, 175));
    EXPECT_NE(kRed, image.pixel(16 * 20 + 2, 175));
    ASSERT_EQ(1, receiver.texts.size());
    EXPECT_TRUE(receiver.texts[0].endsWith(":In Region"));
}

TEST_F(RuleDrawer, PointListsStopAtTwenty)
{
    // The first twenty points stay at y = 400 * 240 / 8192 = 11, the last five at 205. Following
    // the list past twenty would draw into rows 150 to 239, the area counted below.
    QVector<QPoint> points;
    for (int i = 0; i < 20; ++i)
        points << QPoint(200 + 40 * i, 400);
    for (int i = 0; i < 5; ++i)
        points << QPoint(4000, 7000);  // points 21 to 25, far below
    m_record.Points(912, 916, points, 25);
    const QImage image = Draw(305);
    EXPECT_EQ(0, Count(image, QRect(0, 150, 320, 90), kBlue));
}

TEST_F(RuleDrawer, NameOnlyAndUnknownTypes)
{
    m_record.Name("abc").Points(988, 908, {QPoint(1024, 4096), QPoint(7168, 4096)});
    Receiver receiver;
    QImage image = Draw(319, &receiver);
    EXPECT_EQ(0, Count(image, image.rect(), kBlue) + Count(image, image.rect(), kRed));
    ASSERT_EQ(1, receiver.texts.size());
    EXPECT_EQ(QString("Detect Event:%1-abc").arg(QCommon::CovertAlarmNameByType(319)), receiver.texts[0]);
    // The record still holds its line and name, so the type alone decides: 319 reports the text
    // without drawing, 304 does neither, and the receiver keeps its one text.
    image = Draw(304, &receiver);
    EXPECT_EQ(0, Count(image, image.rect(), kBlue) + Count(image, image.rect(), kRed));
    EXPECT_EQ(1, receiver.texts.size());
}

TEST_F(RuleDrawer, AnOffsetPictureGetsTheSameMarks)
{
    m_record.Name("x")
        .Points(1032, 1036, {QPoint(1000, 1000), QPoint(7000, 1200), QPoint(6000, 7000)})
        .Points(864, 868, {QPoint(2000, 2000), QPoint(3000, 5000)})
        .Points(948, 952, {QPoint(1500, 6500), QPoint(6500, 3000)})
        .Box(324, 3000, 3000, 5000, 5000);
    const QImage plain = Draw(575);
    const QImage offset = Draw(575, nullptr, QPoint(30, 40));
    // Two blank pictures would be equal too, so there have to be marks before the comparison means
    // anything.
    EXPECT_GT(Count(plain, plain.rect(), kBlue), 0);
    EXPECT_EQ(plain, offset.copy(30, 40, 320, 240));
}

// The picture's own readers know no rule information yet: the picture shows
// bare, nothing is drawn and the owner's label is left alone.
TEST_F(RuleDrawer, WithoutRuleInformationThePictureShowsBare)
{
    QByteArray info(QIvsPicRuleDrawer::kParsedSize, '\0');
    int nSize = m_jpeg.size() + 108;
    EXPECT_EQ(JPEGINFO_NO_RULE_INFO,
              jpeginfo_read(m_jpeg.constData(), m_jpeg.size(), info.data(), info.size(), &nSize));
    EXPECT_EQ(QByteArray(QIvsPicRuleDrawer::kParsedSize, '\0'), info);
    int nCalls = 0;
    // A lambda without captures converts to a plain function pointer, so the counter travels
    // through the user pointer. The comma counts first and then returns 0.
    auto count = [](int, const char*, int, int, int, void* pUser) { return ++*static_cast<int*>(pUser), 0; };
    EXPECT_EQ(ZRCONFIG_NO_RULE_INFO, ZRCONFIG_ParseRuleData("rule", 4, count, &nCalls));
    EXPECT_EQ(0, nCalls);

    QIvsPicRuleDrawer::SetRuleInfoReader(nullptr);
    // The record is filled in, but only the fixture's reader could hand it over, and that has just
    // been removed.
    m_record.Name("gate").Points(988, 908, {QPoint(1024, 4096), QPoint(7168, 4096)});
    Receiver receiver;
    const QImage image = Draw(302, &receiver);
    EXPECT_TRUE(m_drawer.HasPicture());
    EXPECT_EQ(m_jpeg.size(), m_drawer.GetPictureLength());
    EXPECT_FALSE(m_drawer.HasRuleRecord());
    EXPECT_EQ(0, m_drawer.AlarmType());
    EXPECT_EQ(0, Count(image, image.rect(), kBlue) + Count(image, image.rect(), kRed));
    EXPECT_TRUE(receiver.texts.isEmpty());
}

}  // namespace
