// The serial network keyboard: the frame decoder's tables, the repeat filter
// and frame assembly, and the whole path over a pseudo-terminal pair (socat)
// into the live-view page.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QNKBCommunicate.h"
#include "gui/modules/liveview/QNKBDataComThread.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "support/Process.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

using GXM::QNKBCommunicate;

std::vector<uint8_t> Frame(uint8_t byCommand, uint8_t byState, uint8_t byParam, int nChecksumDelta = 0)
{
    std::vector<uint8_t> f = {0x90, 0x00, byCommand, byState, byParam, 0x00, 0x00, 0x00};
    unsigned sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += f[i];
    f[7] = uint8_t((sum + unsigned(nChecksumDelta)) & 0xFF);
    return f;
}

struct Emitted {
    std::vector<std::pair<int, bool>> splits;
    std::vector<std::vector<int>> ptz;
};

Emitted Decode(const std::vector<uint8_t>& frame, int* pResult = nullptr)
{
    QNKBCommunicate nkb;
    Emitted out;
    QObject::connect(&nkb, &QNKBCommunicate::sgnMsgSplitOrSelWnd, [&](int n, bool b) {
        out.splits.push_back({n, b});
    });
    QObject::connect(&nkb, &QNKBCommunicate::sgnMsgPtzOpr, [&](int a, int b, int c) {
        out.ptz.push_back({a, b, c});
    });
    const int nResult = nkb.ParseFrame(frame.data());
    if (pResult != nullptr)
        *pResult = nResult;
    return out;
}

TEST(QNKBCommunicate, SplitAndSelectionCommands)
{
    EXPECT_EQ(Frame(0x1C, 1, 0)[7], 0xAD);
    struct Row {
        uint8_t byCommand, byState, byParam;
        std::vector<std::pair<int, bool>> want;
    };
    const Row rows[] = {
        {0x1C, 1, 0, {{4, false}}},   {0x1B, 1, 0, {{1, false}}}, {0x1D, 1, 0, {{9, false}}},
        {0x1E, 1, 0, {{16, false}}},  {0x0A, 1, 0, {{-2, true}}}, {0x0B, 1, 0, {{-3, true}}},
        {0x0C, 1, 0, {{-1, true}}},   {0x0D, 1, 0, {{0, true}}},  {0x0F, 1, 0, {{-4, true}}},
        {0xA2, 1, 25, {{25, false}}}, {0xA2, 0, 25, {}},          {0xA3, 0, 5, {{5, true}}},
        {0xA3, 7, 5, {{5, true}}},    {0x1C, 0, 0, {}},           {0xFE, 1, 0, {}},
    };
    for (const Row& row : rows) {
        Emitted out = Decode(Frame(row.byCommand, row.byState, row.byParam));
        EXPECT_EQ(out.splits, row.want) << int(row.byCommand) << "/" << int(row.byState);
        EXPECT_TRUE(out.ptz.empty()) << int(row.byCommand);
    }
    int nResult = 0;
    Emitted bad = Decode(Frame(0x1C, 1, 0, -1), &nResult);
    EXPECT_EQ(nResult, -1);
    EXPECT_TRUE(bad.splits.empty()) << "a wrong checksum is ignored";
}

TEST(QNKBCommunicate, PtzKeys)
{
    struct Row {
        uint8_t byCommand, byState, byParam;
        std::vector<std::vector<int>> want;
    };
    const Row rows[] = {
        {0x41, 1, 30, {{0, 5, 5}}},
        {0x41, 0, 30, {{0, -1, -1}}},
        {0x46, 1, 12, {{6, 2, 2}}},
        {0x47, 1, 12, {{5, 2, 2}}},
        {0x49, 0, 0, {{59, -1, -1}}},
        {0x22, 0, 0, {{8, -1, -1}}},
        {0x49, 1, 0, {{8, 0, 0}}},
        {0x2B, 1, 0, {{25, 0, 0}}},
        {0x2B, 1, 3, {{24, 0, 3}}},
        {0x2E, 1, 7, {{17, 1, 7}}},
        {0x2E, 0, 7, {{59, -1, -1}}},
        {0x5D, 1, 1, {{36, 0, 0}}},
        {0x5D, 1, 0, {{37, 0, 0}}},
        {0x2A, 1, 0, {{53, 0, 0}}},
        {0x75, 1, 0, {{59, 0, 0}}},
        {0x41, 2, 30, {}},
        {0x21, 1, 0, {}},
        {0x80, 1, 0, {}},
        {0x3A, 1, 0, {}},
    };
    for (const Row& row : rows) {
        Emitted out = Decode(Frame(row.byCommand, row.byState, row.byParam));
        EXPECT_EQ(out.ptz, row.want) << int(row.byCommand) << "/" << int(row.byState);
    }
}

TEST(QNKBDataComThread, AssemblyAndTheRepeatFilter)
{
    QNKBCommunicate owner;
    GXM::QNKBDataComThread worker(&owner);
    const std::vector<uint8_t> f = Frame(0x41, 1, 30);
    worker.Assemble(f.data(), 3);
    worker.Assemble(f.data() + 3, 5);
    uint8_t got[8];
    ASSERT_EQ(worker.TakeFrame(got), 8) << "reads of 3 and 5 bytes form one frame";
    EXPECT_EQ(std::vector<uint8_t>(got, got + 8), f);

    // A stray byte before the lead byte spoils the buffer until a whole frame comes.
    GXM::QNKBDataComThread stray(&owner);
    const uint8_t junk = 0x11;
    stray.Assemble(&junk, 1);
    stray.Assemble(f.data(), 7);
    ASSERT_EQ(stray.TakeFrame(got), 8);
    EXPECT_NE(got[0], 0x90);
    stray.Assemble(f.data(), 3);
    stray.TakeFrame(got);
    EXPECT_EQ(got[0], 0x11) << "short reads do not repair it";
    stray.Assemble(f.data(), 8);
    stray.TakeFrame(got);
    EXPECT_EQ(got[0], 0x90);

    EXPECT_EQ(worker.PortName(1), "/dev/ttyS0");
}

// The keyboard at the far end of a pseudo-terminal pair made by socat.
class KeyboardLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const std::string device = (m_dir.path() + "/kbd0").toStdString();
        const std::string keyboard = (m_dir.path() + "/keys").toStdString();
        ASSERT_TRUE(
            m_socat.Start({"socat", "pty,raw,echo=0,link=" + device, "pty,raw,echo=0,link=" + keyboard}));
        ASSERT_TRUE(live_test::WaitFor([&] {
            return QFileInfo::exists(QString::fromStdString(device)) &&
                   QFileInfo::exists(QString::fromStdString(keyboard));
        }));
        m_keys = ::open(keyboard.c_str(), O_WRONLY | O_NOCTTY);
        ASSERT_GE(m_keys, 0);
    }
    void TearDown() override
    {
        if (m_keys >= 0)
            ::close(m_keys);
    }
    void Send(const std::vector<uint8_t>& frame)
    {
        ASSERT_EQ(::write(m_keys, frame.data(), frame.size()), 8);
    }

    QTemporaryDir m_dir;
    kva_test::Process m_socat;
    int m_keys = -1;
};

TEST_F(KeyboardLine, FramesSplitTheGridAndSelectCells)
{
    GXM::QRealMonitorCtrl page;
    ASSERT_EQ(page.Init(), 0);
    page.resize(800, 600);
    page.show();
    QNKBCommunicate nkb;
    nkb.SetPortNameTemplate(m_dir.path() + "/kbd%1");
    QObject::connect(&nkb, &QNKBCommunicate::sgnMsgSplitOrSelWnd, &page,
                     &GXM::QRealMonitorCtrl::OnSplitOrSelWnd, Qt::QueuedConnection);
    QSignalSpy ptz(&nkb, &QNKBCommunicate::sgnMsgPtzOpr);
    nkb.EnableNKB(true);
    nkb.SetCOMPort(1);
    ASSERT_TRUE(live_test::WaitFor([&] { return nkb.Worker()->IsPortOpen(); }));
    GXM::QRealMonitorWnd* pGrid = page.PlayerWnd();
    ASSERT_EQ(pGrid->GetSplitType(), 4);

    Send(Frame(0x1E, 1, 0));
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->GetSplitType() == 16; }));
    Send(Frame(0x1D, 1, 0, 1));  // a wrong checksum: nothing
    Send(Frame(0xA3, 1, 6));
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->SmartWnd()->GetFocusWnd() == 5; }));
    EXPECT_EQ(pGrid->GetSplitType(), 16);
    Send(Frame(0x0B, 1, 0));
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->SmartWnd()->GetFocusWnd() == 9; })) << "one row down";
    // A held key repeats its frame; the page hears the press once and the release once.
    for (int i = 0; i < 4; ++i)
        Send(Frame(0x41, 1, 30));
    Send(Frame(0x41, 0, 30));
    ASSERT_TRUE(live_test::WaitFor([&] { return ptz.count() >= 2; }));
    Send(Frame(0xA2, 1, 64));
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->GetSplitType() == 64; }));
    EXPECT_EQ(ptz.count(), 2);
    EXPECT_EQ(ptz.at(0).at(1).toInt(), 5);
    EXPECT_EQ(ptz.at(1).at(1).toInt(), -1);

    nkb.EnableNKB(false);
    EXPECT_FALSE(nkb.Worker()->IsPortOpen()) << "a disable closes the port at once";
    ASSERT_TRUE(live_test::WaitFor([&] { return !nkb.Worker()->isRunning(); }));
    nkb.EnableNKB(true);
    ASSERT_TRUE(live_test::WaitFor([&] { return nkb.Worker()->IsPortOpen(); })) << "enabled again";
    nkb.SetCOMPort(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return !nkb.Worker()->IsPortOpen(); })) << "port 0: no port";
}

}  // namespace
