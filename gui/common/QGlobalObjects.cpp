#include "gui/common/QGlobalObjects.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "gui/common/TreeItemType.h"

namespace GXM {

const QString BTN_BACK = QStringLiteral("BTN_BACK");
const QString BTN_TAG_MGR = QStringLiteral("BTN_TAG_MGR");
const QString BTN_TAG = QStringLiteral("BTN_TAG");
const QString BTN_DOWNLOAD = QStringLiteral("BTN_DOWNLOAD");
const QString BTN_PIC = QStringLiteral("BTN_PIC");
const QString BTN_CLOSE = QStringLiteral("BTN_CLOSE");
const QString BTN_VIDEOSEISE = QStringLiteral("BTN_VIDEOSEISE");
const QString BTN_VOICE = QStringLiteral("BTN_VOICE");
const QString BTN_TALK = QStringLiteral("BTN_TALK");
const QString BTN_RECORD = QStringLiteral("BTN_RECORD");
const QString BTN_QUICKPLAY = QStringLiteral("BTN_QUICKPLAY");
const QString BTN_PAUSETASK = QStringLiteral("BTN_PAUSETASK");

const double g_dTan22_5 = std::tan(kStoredPi * 0.125);
const double g_dTan67_5 = std::tan(kStoredPi * 3 * 0.125);

#define KVA_BITS10(b)                                                                                   \
    TreeItemType::Bit(b), TreeItemType::Bit(b + 1), TreeItemType::Bit(b + 2), TreeItemType::Bit(b + 3), \
        TreeItemType::Bit(b + 4), TreeItemType::Bit(b + 5), TreeItemType::Bit(b + 6),                   \
        TreeItemType::Bit(b + 7), TreeItemType::Bit(b + 8), TreeItemType::Bit(b + 9)
const TreeItemType kTreeItemTypes[kTreeItemTypeCount] = {KVA_BITS10(0),  KVA_BITS10(10), KVA_BITS10(20),
                                                         KVA_BITS10(30), KVA_BITS10(40), KVA_BITS10(50),
                                                         KVA_BITS10(60)};
#undef KVA_BITS10

std::string TreeItemType::ToString() const
{
    char text[40];
    snprintf(text, sizeof text, "0x%08" PRIx32 ",0x%08" PRIx32 ",0x%08" PRIx32, words[2], words[1], words[0]);
    return text;
}

int PeopleCountCaptions::FontHeight(int nPictureWidth) const
{
    const int nHeight = nPictureWidth * nFontFactor / 1024;
    return nHeight < 10 ? 10 : nHeight;
}

const PeopleCountCaptions& DefaultPeopleCountCaptions()
{
    static const PeopleCountCaptions s_captions = [] {
        PeopleCountCaptions captions;
        captions.strIn = QString::fromUtf8("\u8fdb\u5165\u4eba\u6570:");
        captions.strOut = QString::fromUtf8("\u51fa\u53bb\u4eba\u6570:");
        return captions;
    }();
    return s_captions;
}

}  // namespace GXM
