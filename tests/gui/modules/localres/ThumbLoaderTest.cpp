// The thumbnail loader: pictures come back at the bound's size, a new batch
// silences the last one, an unreadable file comes back null, and a loader
// destroyed mid-batch delivers nothing afterwards.
#include <gtest/gtest.h>

#include "gui/modules/localres/QResThumbLoader.h"
#include "gui/modules/localres/QResViewWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

using GXM::QResThumbLoader;

class ThumbLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = 0; n < 24; ++n) {
            QImage image(n % 2 ? 3840 : 1920, n % 2 ? 2160 : 1080, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(n * 15, 200, 200));
            const QString strFile = m_dir.filePath(QString("p%1.jpg").arg(n));
            ASSERT_TRUE(image.save(strFile, "JPG", 80));
            m_files << strFile;
        }
    }
    static bool Wait(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    QTemporaryDir m_dir;
    QStringList m_files;
};

TEST_F(ThumbLoader, ABatchComesBackScaledAndANewOneSilencesTheOld)
{
    QResThumbLoader loader;
    QList<QList<QVariant>> results;
    QObject::connect(&loader, &QResThumbLoader::sgnThumbReady,
                     [&](int nBatch, int nIndex, const QImage& image) {
                         results.append({nBatch, nIndex, image});
                     });
    const int nOld = loader.Start(m_files, QSize(200, 150));
    const QStringList broken = {m_files[0], m_dir.filePath("gone.jpg")};
    QFile bad(m_dir.filePath("bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\xff\xd8\xff not a picture");
    bad.close();
    const int nNew = loader.Start(broken + QStringList{bad.fileName()}, QSize(200, 150));
    ASSERT_NE(nOld, nNew);
    ASSERT_TRUE(Wait([&] {
        int n = 0;
        for (const auto& r : results)
            n += r[0].toInt() == nNew;
        return n == 3;
    }));
    QCoreApplication::processEvents();
    for (const auto& r : results) {
        if (r[0].toInt() != nNew)
            continue;  // the old batch's runs already under way may end; the module drops them by number
        const QImage image = r[2].value<QImage>();
        if (r[1].toInt() == 0) {
            EXPECT_EQ(QSize(1920, 1080).scaled(200, 150, Qt::KeepAspectRatio), image.size());
        } else {
            EXPECT_TRUE(image.isNull()) << "index " << r[1].toInt();
        }
    }
    int nOldResults = 0;
    for (const auto& r : results)
        nOldResults += r[0].toInt() == nOld;
    EXPECT_LT(nOldResults, m_files.size()) << "the queued rest of the old batch never ran";
}

TEST_F(ThumbLoader, ALoaderDestroyedMidBatchDeliversNothingAfter)
{
    int nDelivered = 0;
    {
        auto pLoader = std::make_unique<QResThumbLoader>();
        QObject::connect(pLoader.get(), &QResThumbLoader::sgnThumbReady, [&] { ++nDelivered; });
        pLoader->Start(m_files, QSize(160, 120));
    }
    // The destructor has waited for every run: what is left are answers queued for the gone
    // loader, all of them in the queue now, so one pass over it shows whether any comes.
    const int nAtEnd = nDelivered;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(nAtEnd, nDelivered);
}

}  // namespace

// Qt's core library and its picture plug-ins are not built for the thread
// checker: it does not see the locks inside them that hand a queued call to
// the GUI thread, nor their own allocations; the queued call's slot object is
// built on a pool thread and run on the GUI thread.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt5Core.so.5\ncalled_from_lib:libqjpeg.so\nrace:QtPrivate::"
           "QFunctorSlotObject\n";
}

// A page laid out once more after its first page was asked for keeps the
// thumbnails being decoded when they still fit; smaller cells, or cells grown
// by more than an eighth, have them decoded again.
TEST(ThumbSizes, APageResizedDecodesAgainOnlyWhenTheThumbnailsNoLongerServe)
{
    const struct {
        QSize decoded;
        QSize shown;
        bool bAgain;
    } kCases[] = {
        {QSize(), QSize(158, 118), true},           // none yet
        {QSize(155, 115), QSize(155, 115), false},  // the same
        {QSize(155, 115), QSize(158, 118), false},  // the window laid out a little wider
        {QSize(155, 115), QSize(174, 129), false},  // an eighth larger at most
        {QSize(155, 115), QSize(175, 130), true},   // more than an eighth
        {QSize(155, 115), QSize(154, 115), true},   // they would no longer fit
        {QSize(250, 187), QSize(86, 64), true},     // zoomed out
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.bAgain, GXM::QResViewWidget::NeedsNewThumbs(c.decoded, c.shown))
            << c.decoded.width() << "x" << c.decoded.height() << " in " << c.shown.width() << "x"
            << c.shown.height();
    EXPECT_GE(GXM::QResThumbLoader::ThreadCount(), 1);
}
