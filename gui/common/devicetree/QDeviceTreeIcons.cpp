// The icons of every device tree: one line picture per kind, tinted per
// state from the palette, built once for the process and shared by pointer.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>

#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/CPinyinSearch.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/TreeItem.h"
#include "wbl/log/DPrintLog.h"

// Q_INIT_RESOURCE declares an external function at the place where it stands, so it has to run
// from a function outside all namespaces; inside GXM the declared name would not match the one the
// resource compiler generates. BuildIconTable calls this before it opens any ":/devicetree"
// picture.
static void InitDeviceTreeResources()
{
    Q_INIT_RESOURCE(devicetree);
}

namespace GXM {

namespace {

// The look of a state: offline, online, active (live, talk, armed, open),
// held (playback, disarmed, closed), bypassed, and plain for kinds without states.
enum Look { kOff, kOn, kActive, kHeld, kBypass, kPlain };

// The colour is read from the palette at the moment of the call, and MakeIcon then bakes it into
// pixmaps that it keeps. Bypassed and plain share one colour, as would any value outside the enum,
// through the return after the switch.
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

// One row serves every bit it lists with the same pictures. The looks and the files run in
// parallel, and the position in both is the state index that IconKey hands out. The lists refer to
// arrays that live as long as the static table below; a row filled from temporary lists would be
// left dangling.
struct IconRow {
    std::initializer_list<int> bits;
    const char* pszPicture;
    std::initializer_list<Look> looks;  // by state index
    // The skin's picture of each state, read from the working folder when there.
    std::initializer_list<const char*> files;
};

// The order inside a row has to follow IconKey: 0 and 1 are the lowest status bit, 2 and 3 the
// active and held states, 4 the bypassed zone. Rows such as "intercom" repeat one look so that
// every index still finds an entry and GetIcon does not fall back. A bit repeated in a later row
// would overwrite the earlier entries index by index.
const IconRow kIconRows[] = {
    {{52}, "root", {kPlain}, {"root.ico"}},
    {{0}, "department", {kPlain}, {"org.ico"}},
    {{3}, "favourite", {kPlain}, {"fav.ico"}},
    {{53}, "folder", {kPlain}, {"dir.ico"}},
    {{14, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 38, 45, 46, 49, 50, 51},
     "recorder",
     {kOff, kOn, kActive},
     {"DVROffline.ico", "DVRNormal.ico", "DVRTalk.ico"}},
    {{15}, "ipc", {kOff, kOn, kActive}, {"IPCOffline.ico", "IPCNormal.ico", "IPCTalk.ico"}},
    {{10, 20, 21, 22, 48}, "server", {kOff, kOn}, {"VMSOffline.ico", "VMSNormal.ico"}},
    {{39, 44}, "analyser", {kOff, kOn}, {"IntelliOffline.ico", "IntelliNormal.ico"}},
    {{6, 64},
     "camera",
     {kOff, kOn, kActive, kHeld},
     {"CameraOffline.ico", "CameraNormal.ico", "CameraReal.ico", "CameraPlayback.ico"}},
    {{7, 65},
     "spherical",
     {kOff, kOn, kActive, kHeld},
     {"SphericalOffline.ico", "SphericalNormal.ico", "SphericalReal.ico", "SphericalPlayback.ico"}},
    {{8, 66},
     "sphere",
     {kOff, kOn, kActive, kHeld},
     {"SphereOffline.ico", "SphereNormal.ico", "SphereReal.ico", "SpherePlayback.ico"}},
    {{67}, "camera", {kOff, kOn, kActive}, {"CameraOffline.ico", "CameraNormal.ico", "CameraReal.ico"}},
    {{68},
     "spherical",
     {kOff, kOn, kActive},
     {"SphericalOffline.ico", "SphericalNormal.ico", "SphericalReal.ico"}},
    {{69}, "sphere", {kOff, kOn, kActive}, {"SphereOffline.ico", "SphereNormal.ico", "SphereReal.ico"}},
    {{4}, "alarm-in", {kOff, kOn}, {"AlarminOffline.ico", "AlarminNormal.ico"}},
    {{5}, "alarm-out", {kOff, kOn}, {"AlarmoutOffline.ico", "AlarmoutNormal.ico"}},
    {{11, 12}, "video-wall", {kOff, kOn}, {"TVWallOffline.ico", "TVWallNormal.ico"}},
    {{35},
     "alarm-host",
     {kOff, kOn, kActive, kHeld},
     {"AlarmHostOffline.ico", "AlarmHostNormal.ico", "AlarmHostArm.ico", "AlarmHostDisArm.ico"}},
    {{40}, "door-controller", {kOff, kOn}, {"DoorDevOffline.ico", "DoorDevNormal.ico"}},
    {{13},
     "door",
     {kOff, kOn, kActive, kHeld},
     {"DoorOffline.ico", "DoorNormal.ico", "DoorOpen.ico", "DoorClose.ico"}},
    {{56},
     "zone",
     {kOff, kOn, kActive, kHeld, kBypass},
     {"AHostAlarminOffline.ico", "AHostAlarminNormal.ico", "AHostAlarminArm.ico", "AHostAlarminDisArm.ico",
      "AHostAlarminByPass.ico"}},
    {{42}, "intercom", {kOn, kOn, kOn}, {"VoiceNormal.ico", "VoiceNormal.ico", "VoiceNormal.ico"}},
    {{43}, "intercom-net", {kOn, kOn}, {"VoiceNetNormal.ico", "VoiceNetNormal.ico"}},
    {{36}, "microphone", {kOn, kOn, kOn}, {"VoiceChnNormal.ico", "VoiceChnNormal.ico", "VoiceChnNormal.ico"}},
    {{41}, "sensor-unit", {kOff, kOn}, {"dev_DynOffline.ico", "dev_DynNormal.ico"}},
    {{57}, "temperature", {kOff, kOn}, {"ch_dyn_temperature_Offline.ico", "ch_dyn_temperature_Normal.ico"}},
    {{58}, "humidity", {kOff, kOn}, {"ch_dyn_humidity_Offline.ico", "ch_dyn_humidity_Normal.ico"}},
    {{59}, "wind", {kOff, kOn}, {"ch_dyn_windspeed_Offline.ico", "ch_dyn_windspeed_Normal.ico"}},
    {{60}, "door-switch", {kOff, kOn}, {"ch_dyn_doorctrl_Offline.ico", "ch_dyn_doorctrl_Normal.ico"}},
    {{61}, "light-switch", {kOff, kOn}, {"ch_dyn_lightctrl_Offline.ico", "ch_dyn_lightctrl_Normal.ico"}},
    {{62}, "sensor", {kOff, kOn}, {"ch_dyn_others_Offline.ico", "ch_dyn_others_Normal.ico"}},
    {{63}, "sensor", {kOn}, {"ch_dyn_others_Normal.ico"}},
};

using IconTable = std::map<TreeItemType, std::map<int, const QIcon*>>;

// Never freed: items point into it for the life of the process.
IconTable& Table()
{
    static auto* pTable = new IconTable;
    return *pTable;
}

bool s_bTableBuilt = false;
// Null until the first BuildIconTable. It survives ForgetIconTableForTest, because the icon it
// points to belongs to a pool and not to the table.
const QIcon* s_pFallback = nullptr;

// Icons are pooled by picture text and look, so the offline camera of bits 6, 64 and 67 is one
// object. The pool is never freed and its icons never move, which keeps the returned pointer valid
// for the items that hold it.
const QIcon* MakeIcon(const char* pszPicture, Look look)
{
    static auto* pPool = new std::map<std::pair<std::string, int>, std::unique_ptr<QIcon>>;
    std::unique_ptr<QIcon>& icon = (*pPool)[{pszPicture, int(look)}];
    if (!icon) {
        const QString strPath = QStringLiteral(":/devicetree/icons/%1.svg").arg(QLatin1String(pszPicture));
        // The icon enters the pool before any picture is read, so a picture that fails is not
        // tried again on the next call.
        icon.reset(new QIcon);
        // An unreadable picture leaves the icon empty; the item shows none.
        for (int nSize : {16, 20, 40}) {
            // Several sizes are rendered because QIcon shrinks a pixmap to the requested size but
            // does not enlarge one by itself.
            const QPixmap pixmap = QSkinPalette::TintedSvg(strPath, QSize(nSize, nSize), LookColor(look));
            if (!pixmap.isNull())
                icon->addPixmap(pixmap);
        }
    }
    return icon.get();
}

// The skin's own picture "skin/dev/<name>" of the working folder, or null
// when the folder has none: the drawn picture stands in for it.
const QIcon* SkinIcon(const char* pszFile)
{
    static auto* pPool = new std::map<QString, std::unique_ptr<QIcon>>;
    // The working folder is asked on each call and is part of the pool key, so a build after a
    // change of folder looks for its own files.
    const QString strPath = QDir::currentPath() + QStringLiteral("/skin/dev/") + QLatin1String(pszFile);
    if (!QFileInfo(strPath).isFile())
        return nullptr;
    // Reached only for an existing file, so a missing one leaves no empty entry in the pool.
    std::unique_ptr<QIcon>& icon = (*pPool)[strPath];
    if (!icon)
        icon.reset(new QIcon(strPath));
    return icon.get();
}

// Every bit of the mask must be set, not just one: status 8 fails the mask 9, status 9 and status
// 13 pass it.
bool HasAll(int nStatus, int nBits)
{
    return (nStatus & nBits) == nBits;
}

}  // namespace

// Only the lookup table is emptied, so the next BuildIconTable checks the skin folder again. The
// pools remain, and the same picture and look yields the same pointer as before.
void QDeviceTreeCtrl::ForgetIconTableForTest()
{
    // The icons stay alive: items built before still point at them.
    Table().clear();
    s_bTableBuilt = false;
}

void QDeviceTreeCtrl::BuildIconTable()
{
    if (s_bTableBuilt)
        return;
    InitDeviceTreeResources();
    IconTable& table = Table();
    for (const IconRow& row : kIconRows)
        for (int nBit : row.bits) {
            int nIndex = 0;
            const char* const* ppFile = row.files.begin();
            for (Look look : row.looks) {
                // Files and looks advance together. The skin is chosen state by state, so one row
                // can mix skin files with drawn pictures, and a row with fewer files than looks
                // gets the rest drawn.
                const QIcon* pSkin = ppFile != row.files.end() ? SkinIcon(*ppFile++) : nullptr;
                table[TreeItemType::Bit(nBit)][nIndex++] = pSkin ? pSkin : MakeIcon(row.pszPicture, look);
            }
        }
    // This type needs a row of its own in kIconRows: operator[] would otherwise insert a null
    // pointer, and GetIcon would return that for every unknown key.
    s_pFallback = table[TREE_TYPE_DYN_OTHERS2][0];
    CPinyinSearch::LoadPinyinList();
    s_bTableBuilt = true;
}

// Reduces an item's type set and status to the table key and state index. The table is keyed by
// single bits, so the general device or channel bits are stripped until only the specific kind is
// left.
void QDeviceTreeCtrl::IconKey(const TreeItemType& set, int s, int nOption, TreeItemType& key, int& nIndex)
{
    if (TreeItem::Has(set, TREE_TYPE_DEVICE)) {
        const bool bHost = TreeItem::Has(set, TREE_TYPE_ALARMHOST);
        // The order of the tests is the priority. For an alarm host, status 9 gives 2 and 17 gives
        // 3, while 25 carries both and gives 2. For another device, status 5 gives 2 only if
        // option bit 4 is on, otherwise 1.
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
        // The first match wins here too. A plain channel with status 7 and options 1 and 2 gives
        // 2, since bit 2 is tested before bit 4. A zone gives 2 for status 3, 3 for 5 and 4 for 9;
        // status 13 gives 4, as 9 is tested before 5. Without its option a bit is ignored and the
        // lowest bit decides.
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
        // These bits mark groups that a channel can belong to in addition to its kind. One left in
        // the key would make the lookup in GetIcon miss.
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
    // Uses find at both levels, so an unknown kind or index adds nothing to the shared table.
    auto row = table.find(key);
    if (row != table.end()) {
        auto icon = row->second.find(nIndex);
        if (icon != row->second.end())
            return icon->second;
    }
    // Three groups of ten characters, two commas and the terminator need 33 bytes.
    char szKey[40];
    snprintf(szKey, sizeof szKey, "0x%08x,0x%08x,0x%08x", key.words[2], key.words[1], key.words[0]);
    WBL_LOG("DeviceTreeCtrl", wbl::DPrintLog::LEVEL_ERROR, "GetIcon failed: [%s][%d]", szKey, nIndex);
    return s_pFallback;
}

}  // namespace GXM
