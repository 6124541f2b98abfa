// The icons of every device tree: one line picture per kind, tinted per
// state from the palette, built once for the process and shared by pointer.
#include <QFile>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>

#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/CPinyinSearch.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "wbl/log/DPrintLog.h"

static void InitDeviceTreeResources()
{
    Q_INIT_RESOURCE(devicetree);
}

namespace GXM {

namespace {

// The look of a state: offline, online, active (live, talk, armed, open),
// held (playback, disarmed, closed), bypassed, and plain for kinds without states.
enum Look { kOff, kOn, kActive, kHeld, kBypass, kPlain };

QColor LookColor(Look look)
{
    switch (look) {
        case kOff:
            return QSkinPalette::Color(QSkinPalette::DisabledText);
        case kOn:
            return QSkinPalette::Color(QSkinPalette::Success);
        case kActive:
            return QSkinPalette::Color(QSkinPalette::Accent);
        case kHeld:
            return QSkinPalette::Color(QSkinPalette::Warning);
        case kBypass:
        case kPlain:
            break;
    }
    return QSkinPalette::Color(QSkinPalette::SecondaryText);
}

struct IconRow {
    std::initializer_list<int> bits;
    const char* pszPicture;
    std::initializer_list<Look> looks;  // by state index
};

const IconRow kIconRows[] = {
    {{52}, "root", {kPlain}},
    {{0}, "department", {kPlain}},
    {{3}, "favourite", {kPlain}},
    {{53}, "folder", {kPlain}},
    {{14, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 38, 45, 46, 49, 50, 51},
     "recorder",
     {kOff, kOn, kActive}},
    {{15}, "ipc", {kOff, kOn, kActive}},
    {{10, 20, 21, 22, 48}, "server", {kOff, kOn}},
    {{39, 44}, "analyser", {kOff, kOn}},
    {{6, 64}, "camera", {kOff, kOn, kActive, kHeld}},
    {{7, 65}, "spherical", {kOff, kOn, kActive, kHeld}},
    {{8, 66}, "sphere", {kOff, kOn, kActive, kHeld}},
    {{67}, "camera", {kOff, kOn, kActive}},
    {{68}, "spherical", {kOff, kOn, kActive}},
    {{69}, "sphere", {kOff, kOn, kActive}},
    {{4}, "alarm-in", {kOff, kOn}},
    {{5}, "alarm-out", {kOff, kOn}},
    {{11, 12}, "video-wall", {kOff, kOn}},
    {{35}, "alarm-host", {kOff, kOn, kActive, kHeld}},
    {{40}, "door-controller", {kOff, kOn}},
    {{13}, "door", {kOff, kOn, kActive, kHeld}},
    {{56}, "zone", {kOff, kOn, kActive, kHeld, kBypass}},
    {{42}, "intercom", {kOn, kOn, kOn}},
    {{43}, "intercom-net", {kOn, kOn}},
    {{36}, "microphone", {kOn, kOn, kOn}},
    {{41}, "sensor-unit", {kOff, kOn}},
    {{57}, "temperature", {kOff, kOn}},
    {{58}, "humidity", {kOff, kOn}},
    {{59}, "wind", {kOff, kOn}},
    {{60}, "door-switch", {kOff, kOn}},
    {{61}, "light-switch", {kOff, kOn}},
    {{62}, "sensor", {kOff, kOn}},
    {{63}, "sensor", {kOn}},
};

using IconTable = std::map<TreeItemType, std::map<int, const QIcon*>>;

// Never freed: items point into it for the life of the process.
IconTable& Table()
{
    static auto* pTable = new IconTable;
    return *pTable;
}

bool s_bTableBuilt = false;
const QIcon* s_pFallback = nullptr;

const QIcon* MakeIcon(const char* pszPicture, Look look)
{
    static auto* pPool = new std::map<std::pair<std::string, int>, std::unique_ptr<QIcon>>;
    std::unique_ptr<QIcon>& icon = (*pPool)[{pszPicture, int(look)}];
    if (!icon) {
        const QString strPath = QStringLiteral(":/devicetree/icons/%1.svg").arg(QLatin1String(pszPicture));
        icon.reset(new QIcon);
        // An unreadable picture leaves the icon empty; the item shows none.
        for (int nSize : {16, 20, 40}) {
            const QPixmap pixmap = QSkinPalette::TintedSvg(strPath, QSize(nSize, nSize), LookColor(look));
            if (!pixmap.isNull())
                icon->addPixmap(pixmap);
        }
    }
    return icon.get();
}

bool HasAll(int nStatus, int nBits)
{
    return (nStatus & nBits) == nBits;
}

}  // namespace

void QDeviceTreeCtrl::BuildIconTable()
{
    if (s_bTableBuilt)
        return;
    InitDeviceTreeResources();
    IconTable& table = Table();
    for (const IconRow& row : kIconRows)
        for (int nBit : row.bits) {
            int nIndex = 0;
            for (Look look : row.looks)
                table[TreeItemType::Bit(nBit)][nIndex++] = MakeIcon(row.pszPicture, look);
        }
    s_pFallback = table[TREE_TYPE_DYN_OTHERS2][0];
    CPinyinSearch::LoadPinyinList();
    s_bTableBuilt = true;
}

void QDeviceTreeCtrl::IconKey(const TreeItemType& set, int s, int nOption, TreeItemType& key, int& nIndex)
{
    if (TreeItem::Has(set, TREE_TYPE_DEVICE)) {
        const bool bHost = TreeItem::Has(set, TREE_TYPE_ALARMHOST);
        if (s == 0 || s == 1)
            nIndex = s;
        else if ((s & 4) && !bHost && (nOption & 4))
            nIndex = 2;
        else if (HasAll(s, 9) && bHost)
            nIndex = 2;
        else if (HasAll(s, 17) && bHost)
            nIndex = 3;
        else
            nIndex = s & 1;
        key = set;
        key.words[0] &= ~TREE_TYPE_DEVICE.words[0];
        return;
    }
    if (TreeItem::Has(set, TREE_TYPE_CHANNEL)) {
        const bool bZone = TreeItem::Has(set, TREE_TYPE_AHOST_ALARMIN);
        const bool bDoor = TreeItem::Has(set, TREE_TYPE_DOOR);
        const bool bPlain = !bZone && !bDoor;
        if (s == 0 || s == 1)
            nIndex = s;
        else if ((s & 2) && bPlain && (nOption & 1))
            nIndex = 2;
        else if ((s & 32) && bPlain && (nOption & 8))
            nIndex = 2;
        else if ((s & 4) && bPlain && (nOption & 2))
            nIndex = 3;
        else if (HasAll(s, 3) && (bZone || bDoor))
            nIndex = 2;
        else if (HasAll(s, 9) && bZone)
            nIndex = 4;
        else if (HasAll(s, 5) && (bZone || bDoor))
            nIndex = 3;
        else
            nIndex = s & 1;
        const TreeItemType group =
            TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO | TREE_TYPE_DYN_CHANNEL | TREE_TYPE_BAY_VIDEO | TREE_TYPE_BAY;
        key = set;
        for (int i = 0; i < 3; ++i)
            key.words[i] &= ~group.words[i];
        return;
    }
    nIndex = 0;
    key = set;
}

const QIcon* QDeviceTreeCtrl::GetIcon(const TreeItemType& set, int nStatus) const
{
    TreeItemType key;
    int nIndex = 0;
    IconKey(set, nStatus, m_nInitOption, key, nIndex);
    const IconTable& table = Table();
    auto row = table.find(key);
    if (row != table.end()) {
        auto icon = row->second.find(nIndex);
        if (icon != row->second.end())
            return icon->second;
    }
    char szKey[40];
    snprintf(szKey, sizeof szKey, "0x%08x,0x%08x,0x%08x", key.words[2], key.words[1], key.words[0]);
    WBL_LOG("DeviceTreeCtrl", wbl::DPrintLog::LEVEL_ERROR, "GetIcon failed: [%s][%d]", szKey, nIndex);
    return s_pFallback;
}

}  // namespace GXM
