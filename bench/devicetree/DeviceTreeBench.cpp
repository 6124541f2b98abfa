// The organisation tree of the large site (2,000 devices of 24 cameras and a
// 256-channel recorder, about 50,300 items), shown on Qt's offscreen platform.
// KVA_BENCH_TREE_DEVICES sets another number of devices (4,000 for about
// 100,000 items, 40,000 for about a million).
// Each figure is taken beside the floor, in the same run: a QStandardItemModel
// in a QTreeView filled with the same items, read from the same parsed
// organisation in the group parser.
//
// Build: a page made once the log-in has left the organisation in the parser,
// from its tree window's start to the tree whole on screen: the worker writes
// the tree document, the control reads it and lays it out. The floor walks the parser and fills
// the model with the names and an icon.
// Search: a text typed into the tree's search box while the whole tree shows,
// to the result shown (matched by name and pinyin initials, the rest taken
// out, opened); each round from a whole tree just built again. The
// floor filters the model through a recursive QSortFilterProxyModel by the
// same text.
// Search again: a second text typed while the result of the first shows
// (the whole tree got from the worker again, then matched); the floor
// changes its filter from the first text to the second.
// Status storm: 1,000 channel status notices a second for 5 s from the SDK's
// side while the tree shows; the longest the GUI thread went without turning
// its event loop. The floor gets the same notices as queued calls that set the
// item's icon; beside both, the same watch with nothing sent.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/devicetree/TreeMsgs.h"
#include "platformsim/PlatformSim.h"

namespace {

// Rows the filter lets through under parent, at every depth.
int RowsUnder(const QAbstractItemModel& model, const QModelIndex& parent)
{
    int n = 0;
    for (int r = 0; r < model.rowCount(parent); ++r)
        n += 1 + RowsUnder(model, model.index(r, 0, parent));
    return n;
}

using GXM::CTreeMsgTransfer;

const char kFirstChannel[] = "L100000$1$0$0";
const char kLastChannel[] = "LNVR-256$1$0$255";
const char kSearchText[] = "Central";
const char kSecondText[] = "Site 1999";

const GXM::TreeItemType kOrgKinds = GXM::TREE_TYPE_DEPARTMENT | GXM::TREE_TYPE_DEVICE |
                                    GXM::TREE_TYPE_CHANNEL | GXM::TREE_TYPE_IPC | GXM::TREE_TYPE_DVR |
                                    GXM::TREE_TYPE_CAMERA | GXM::TREE_TYPE_SPHERICAL | GXM::TREE_TYPE_SPHERE;

// The devices of the site: 2,000 unless the environment says otherwise.
int SiteDevices()
{
    const char* pszDevices = std::getenv("KVA_BENCH_TREE_DEVICES");
    const int nDevices = pszDevices ? std::atoi(pszDevices) : 0;
    return nDevices >= 2000 && nDevices <= 45000 ? nDevices : 2000;
}

// The large site parsed once into an entity's group parser, as a log-in leaves it.
class Site {
public:
    static Site& Instance()
    {
        static Site site;
        return site;
    }
    RWSdk::RWSDKEntityImpl* Entity() { return m_entity.get(); }
    DGP::DGroupParser* Parser() { return m_entity ? m_entity->GetGroupParser(2) : nullptr; }
    bool IsReady() const { return m_bReady; }
    double ParseMs() const { return m_dParseMs; }
    const std::vector<std::string>& Channels() const { return m_channels; }

private:
    Site()
    {
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        if (m_entity->Init() != 0)
            return;
        const int nDevices = SiteDevices();
        std::string strOrg = platformsim::PlatformSim::LargeSiteXml(nDevices);
        QElapsedTimer timer;
        timer.start();
        if (Parser() == nullptr || Parser()->LoadBuffer(&strOrg[0], strOrg.size(), 0) != 0)
            return;
        m_dParseMs = timer.nsecsElapsed() / 1e6;
        for (int d = 0; d < nDevices; ++d)
            for (int c = 0; c < 24; ++c)
                m_channels.push_back("L" + std::to_string(100000 + d) + "$1$0$" + std::to_string(c));
        m_bReady = true;
    }
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    std::vector<std::string> m_channels;
    double m_dParseMs = 0;
    bool m_bReady = false;
};

// Turns the event loop until done holds or 120 s passed.
bool RunUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 120000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The floor's tree: departments, devices and channels of the parser, one
// item each, named as the parser names them.
void FillFloor(DGP::DGroupParser* pParser, QStandardItem* pParent, const std::string& strCode,
               const QIcon& icon, std::map<std::string, QStandardItem*>& channels)
{
    DGP::DepInfo dep;
    pParser->GetDepInfo(strCode.c_str(), dep);
    auto* pDep = new QStandardItem(icon, QString::fromStdString(dep.m_strName));
    pParent->appendRow(pDep);
    const int nDeps = pParser->GetDepMemberCount(strCode.c_str(), 0);
    for (int i = 0; i < nDeps; ++i) {
        DGP::DepInfo child;
        if (pParser->GetChildDepInfo(strCode.c_str(), i, child) == 0)
            FillFloor(pParser, pDep, child.m_strCoding, icon, channels);
    }
    const int nDevices = pParser->GetDepMemberCount(strCode.c_str(), 1);
    for (int i = 0; i < nDevices; ++i) {
        std::string strDevice;
        DGP::DeviceInfo device;
        if (pParser->GetDepMemberCode(strCode.c_str(), i, 0, strDevice) != 0 ||
            pParser->GetDeviceInfo(strDevice.c_str(), &device) != 0)
            continue;
        auto* pDevice = new QStandardItem(icon, QString::fromStdString(device.m_strName));
        pDep->appendRow(pDevice);
        const int nChannels = pParser->GetUnitChannelCount(strDevice.c_str(), DGP::UNIT_ENC, 0);
        QList<QStandardItem*> rows;
        for (int p = 0; p < nChannels; ++p) {
            DGP::EncChannelInfo channel;
            if (pParser->GetChannelInfoByOrder(strDevice.c_str(), DGP::UNIT_ENC, 0, p, channel) != 0)
                continue;
            auto* pChannel = new QStandardItem(icon, QString::fromStdString(channel.m_strName));
            channels[channel.m_strChannelId] = pChannel;
            rows << pChannel;
        }
        for (QStandardItem* pRow : rows)
            pDevice->appendRow(pRow);
    }
}

struct Floor {
    QStandardItemModel model;
    QTreeView view;
    std::map<std::string, QStandardItem*> channels;
    int nItems = 0;

    void Fill(DGP::DGroupParser* pParser, const QIcon& icon)
    {
        view.resize(340, 700);
        view.show();
        DGP::DepInfo root;
        pParser->Lock();
        if (pParser->GetRootDepInfo(root) == 0)
            FillFloor(pParser, model.invisibleRootItem(), root.m_strCoding, icon, channels);
        pParser->Unlock();
        view.setModel(&model);
        view.expandToDepth(1);
        QApplication::processEvents();
        nItems = Count(model.invisibleRootItem()) - 1;
    }
    static int Count(QStandardItem* pItem)
    {
        int n = 1;
        for (int r = 0; r < pItem->rowCount(); ++r)
            n += Count(pItem->child(r));
        return n;
    }
};

struct Ours {
    CTreeMsgTransfer worker;
    GXM::QDeviceTreeWndOrg wnd;

    bool Build()
    {
        if (worker.SetRWSDKEntity(Site::Instance().Entity()) != 0)
            return false;
        wnd.resize(340, 700);
        wnd.show();
        wnd.SetTreeMsgTransfer(&worker);
        wnd.SetFilterMode(4);
        // A page made after the log-in asks the worker for its tree.
        if (wnd.InitDeviceTreeCtrl(kOrgKinds, false, true, 1, 0, false, "", 0) != 0)
            return false;
        return RunUntil([&] { return Whole(); });
    }
    // The first and the last channel there: a search result holds only the last.
    bool Whole()
    {
        return wnd.FindItemById(kFirstChannel) != nullptr && wnd.FindItemById(kLastChannel) != nullptr &&
               wnd.TreeCtrl()->PendingCount() == 0;
    }
    ~Ours()
    {
        wnd.UnInitDeviceTreeCtrl();
        worker.UnInit();
    }
};

int CountItems(GXM::TreeItem* pItem)
{
    if (pItem == nullptr)
        return 0;
    int n = 1;
    for (GXM::TreeItem* pChild : pItem->children())
        n += CountItems(pChild);
    return n;
}

QIcon FloorIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor("#30a46c"));
    return QIcon(pixmap);
}

// The floor filled once for a benchmark; false when the site is not there.
bool ReadyFloor(benchmark::State& state, Floor& floor)
{
    if (!Site::Instance().IsReady()) {
        state.SkipWithError("the large site did not parse");
        return false;
    }
    floor.Fill(Site::Instance().Parser(), FloorIcon());
    return true;
}

void BM_BuildOurs(benchmark::State& state)
{
    if (!Site::Instance().IsReady()) {
        state.SkipWithError("the large site did not parse");
        return;
    }
    int nItems = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto ours = std::make_unique<Ours>();
        if (!ours->Build()) {
            state.SkipWithError("the tree did not come whole");
            return;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        nItems = CountItems(ours->wnd.GetRootItem());
    }
    state.counters["items"] = nItems;
    state.counters["parse_ms"] = Site::Instance().ParseMs();
}

void BM_BuildFloor(benchmark::State& state)
{
    if (!Site::Instance().IsReady()) {
        state.SkipWithError("the large site did not parse");
        return;
    }
    const QIcon icon = FloorIcon();
    int nItems = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto floor = std::make_unique<Floor>();
        floor->Fill(Site::Instance().Parser(), icon);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        nItems = floor->nItems;
    }
    state.counters["items"] = nItems;
}

void BM_SearchOurs(benchmark::State& state)
{
    Ours ours;
    if (!Site::Instance().IsReady() || !ours.Build()) {
        state.SkipWithError("the tree did not come whole");
        return;
    }
    int nShown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ours.wnd.OnSearchBtnClicked(QString::fromLatin1(kSearchText));
        if (!RunUntil(
                [&] { return !ours.wnd.IsSearchPending() && ours.wnd.TreeCtrl()->PendingCount() == 0; })) {
            state.SkipWithError("the search did not end");
            return;
        }
        QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        nShown = CountItems(ours.wnd.GetRootItem());
        // Back to the whole tree, untimed.
        ours.wnd.OnSearchBtnClicked(QString());
        RunUntil([&] { return ours.Whole(); });
        ours.worker.WaitIdle();
        RunUntil([&] { return ours.Whole(); });
    }
    state.counters["shown"] = nShown;
}

void BM_SearchFloor(benchmark::State& state)
{
    Floor floor;
    if (!ReadyFloor(state, floor))
        return;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&floor.model);
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    floor.view.setModel(&proxy);
    int nShown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        proxy.setFilterFixedString(QString::fromLatin1(kSearchText));
        floor.view.expandAll();
        QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        nShown = RowsUnder(proxy, QModelIndex());
        proxy.setFilterFixedString(QString());
        QApplication::processEvents();
    }
    state.counters["shown"] = nShown;
}

// Types the text and waits for its result; false when it did not come.
bool Search(Ours& ours, const char* pszText)
{
    ours.wnd.OnSearchBtnClicked(QString::fromLatin1(pszText));
    if (!RunUntil([&] { return !ours.wnd.IsSearchPending() && ours.wnd.TreeCtrl()->PendingCount() == 0; }))
        return false;
    QApplication::processEvents();
    return true;
}

void BM_SearchAgainOurs(benchmark::State& state)
{
    Ours ours;
    if (!Site::Instance().IsReady() || !ours.Build() || !Search(ours, kSearchText)) {
        state.SkipWithError("the tree did not come whole");
        return;
    }
    int nShown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!Search(ours, kSecondText)) {
            state.SkipWithError("the search did not end");
            return;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        nShown = CountItems(ours.wnd.GetRootItem());
        // Back to the first result, untimed.
        if (!Search(ours, kSearchText)) {
            state.SkipWithError("the search did not end");
            return;
        }
    }
    state.counters["shown"] = nShown;
}

void BM_SearchAgainFloor(benchmark::State& state)
{
    Floor floor;
    if (!ReadyFloor(state, floor))
        return;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&floor.model);
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    floor.view.setModel(&proxy);
    proxy.setFilterFixedString(QString::fromLatin1(kSearchText));
    floor.view.expandAll();
    QApplication::processEvents();
    int nShown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        proxy.setFilterFixedString(QString::fromLatin1(kSecondText));
        floor.view.expandAll();
        QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        nShown = RowsUnder(proxy, QModelIndex());
        proxy.setFilterFixedString(QString::fromLatin1(kSearchText));
        floor.view.expandAll();
        QApplication::processEvents();
    }
    state.counters["shown"] = nShown;
}

// The layout and paint of a tree just opened, before a storm is watched.
void Settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Stalls {
    double dLongestMs = 0;
    double dP99Ms = 0;
    int nOver50Ms = 0;
    int nSent = 0;
};

// Sends 1,000 notices a second for the given time through send(i), from a
// thread of its own, while the GUI thread's loop is watched: the gaps between
// two turns of its loop.
Stalls WatchLoop(const std::function<void(int)>& send, int nSeconds)
{
    std::atomic<bool> bDone{false};
    std::atomic<int> nCount{0};
    std::thread sender([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < nSeconds * 1000; ++i) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(1000 * i));
            send(i);
            ++nCount;
        }
        bDone = true;
    });
    QElapsedTimer timer;
    timer.start();
    qint64 nLast = timer.nsecsElapsed();
    std::vector<double> gaps;
    while (!bDone) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 nNow = timer.nsecsElapsed();
        gaps.push_back((nNow - nLast) / 1e6);
        nLast = nNow;
    }
    sender.join();
    Stalls stalls;
    stalls.nSent = nCount;
    if (!gaps.empty()) {
        std::sort(gaps.begin(), gaps.end());
        stalls.dLongestMs = gaps.back();
        stalls.dP99Ms = gaps[gaps.size() * 99 / 100];
        stalls.nOver50Ms = int(gaps.end() - std::upper_bound(gaps.begin(), gaps.end(), 50.0));
    }
    return stalls;
}

void Report(benchmark::State& state, const Stalls& stalls)
{
    state.counters["stall_ms"] = stalls.dLongestMs;
    state.counters["p99_ms"] = stalls.dP99Ms;
    state.counters["over_50ms"] = stalls.nOver50Ms;
    state.counters["notices"] = stalls.nSent;
}

void BM_StatusStormOurs(benchmark::State& state)
{
    Ours ours;
    if (!Site::Instance().IsReady() || !ours.Build()) {
        state.SkipWithError("the tree did not come whole");
        return;
    }
    ours.wnd.TreeCtrl()->expandAll();
    Settle();
    const std::vector<std::string>& channels = Site::Instance().Channels();
    Stalls stalls;
    for (auto _ : state) {
        stalls = WatchLoop(
            [&](int i) {
                RWSdk::ChnlStatusNotifyMsg notice;
                snprintf(notice.m_szChannelId, sizeof notice.m_szChannelId, "%s",
                         channels[(i * 7919) % channels.size()].c_str());
                notice.m_nStatus = (i / channels.size()) % 2 == 0 ? 2 : 1;
                CTreeMsgTransfer::OnRWSDKCallback(0, &notice, &ours.worker);
            },
            5);
        RunUntil([&] { return ours.wnd.TreeCtrl()->PendingCount() == 0; });
        state.SetIterationTime(stalls.dLongestMs / 1000.0);
    }
    Report(state, stalls);
}

void BM_StatusStormFloor(benchmark::State& state)
{
    Floor floor;
    if (!ReadyFloor(state, floor))
        return;
    floor.view.expandAll();
    Settle();
    const QIcon offline = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(QColor("#6b6f76"));
        return QIcon(pixmap);
    }();
    const QIcon online = FloorIcon();
    const std::vector<std::string>& channels = Site::Instance().Channels();
    QObject receiver;
    Stalls stalls;
    for (auto _ : state) {
        stalls = WatchLoop(
            [&](int i) {
                const std::string strId = channels[(i * 7919) % channels.size()];
                const bool bOffline = (i / channels.size()) % 2 == 0;
                QMetaObject::invokeMethod(
                    &receiver,
                    [&floor, &online, &offline, strId, bOffline] {
                        auto it = floor.channels.find(strId);
                        if (it != floor.channels.end())
                            it->second->setIcon(bOffline ? offline : online);
                    },
                    Qt::QueuedConnection);
            },
            5);
        QApplication::processEvents();
        state.SetIterationTime(stalls.dLongestMs / 1000.0);
    }
    Report(state, stalls);
}

BENCHMARK(BM_BuildOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BuildFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchAgainOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchAgainFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
// The same watch with no notices and no tree: what the machine itself costs the loop.
void BM_StatusStormNone(benchmark::State& state)
{
    Stalls stalls;
    for (auto _ : state) {
        stalls = WatchLoop([](int) {}, 5);
        state.SetIterationTime(stalls.dLongestMs / 1000.0);
    }
    Report(state, stalls);
}

BENCHMARK(BM_StatusStormOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StatusStormFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StatusStormNone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
