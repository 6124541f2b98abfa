/*
 * Builds a fixed-layout dialog of ten check boxes and maps record types to the box codes that
 * filter them. The box index is the filter code everywhere: in the table, in the accessors and in
 * the result of the type mapping. Ticks live only in the boxes themselves, so the owner sets them
 * before showing the window and reads them back from the callback that OK runs. Clicks keep box 0
 * and the others in step.
 */
#include "gui/modules/playback/QRecFilterWnd.h"

#include "gui/common/QCommon.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace GXM {

namespace {
struct BoxRow {
    const char* pszName;
    const char* pszText;
    int x, y, w;
};
// The row position is the filter code, so reordering rows changes what each code means to
// CodeOfRecordType and to callers. The texts are only marked for translation here; the
// constructor's tr() looks them up.
const BoxRow kBoxes[QRecFilterWnd::kCodes] = {
    {"allChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "All Record"), 30, 36, 120},
    {"manuChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Manu Record"), 164, 134, 120},
    {"alarmChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Alarm Record"), 164, 62, 120},
    {"detecChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Move Detec Record"), 30, 86, 120},
    {"lostChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Video Lost Record"), 164, 86, 120},
    {"shelterChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Video Shelter Record"), 30, 110, 120},
    {"timeChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Time Record"), 30, 62, 131},
    {"tagChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Tag Record"), 164, 110, 120},
    {"intelalarmChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Smart Alarm Record"), 30, 134, 120},
    {"lockRecChkBox", QT_TRANSLATE_NOOP("GXM::QRecFilterWnd", "Lock Record"), 164, 134, 111},
};
}  // namespace

QRecFilterWnd::QRecFilterWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    resize(287, 204);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("QRecFilterWnd"));
    auto* pTitle = new QLabel(tr("video filter"), this);
    pTitle->setGeometry(10, 3, 120, 23);
    for (int i = 0; i < kCodes; ++i) {
        m_boxes[i] = new QCheckBox(tr(kBoxes[i].pszText), this);
        m_boxes[i]->setObjectName(QLatin1String(kBoxes[i].pszName));
        m_boxes[i]->setGeometry(kBoxes[i].x, kBoxes[i].y, kBoxes[i].w, 16);
        m_boxes[i]->setChecked(true);
        if (i == 0)
            connect(m_boxes[i], &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnAllClicked);
        else
            connect(m_boxes[i], &QCheckBox::clicked, this, &QRecFilterWnd::OnBtnTypeClicked);
    }
    // Boxes 1 and 9 share the position 164, 134, so box 1 is hidden to leave the place to box 9.
    // It keeps its tick and still counts in OnBtnTypeClicked.
    m_boxes[1]->hide();
    auto* pClose = new QPushButton(this);
    pClose->setObjectName(QStringLiteral("m_btnClose"));
    pClose->setGeometry(245, 0, 36, 23);
    auto* pOk = new QPushButton(tr("OK"), this);
    pOk->setObjectName(QStringLiteral("okBtn"));
    pOk->setGeometry(40, 160, 75, 23);
    auto* pCancel = new QPushButton(tr("CANCEL"), this);
    pCancel->setObjectName(QStringLiteral("cancelBtn"));
    pCancel->setGeometry(150, 160, 75, 23);
    connect(pOk, &QPushButton::clicked, this, &QRecFilterWnd::OnBtnOk);
    connect(pCancel, &QPushButton::clicked, this, &QRecFilterWnd::OnBtnCancel);
    connect(pClose, &QPushButton::clicked, this, &QRecFilterWnd::OnClose);
    setObjectName(QStringLiteral("QRecFilterWnd"));
    QString strSheet;
    if (ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/QRecFilterWnd.qss"), strSheet))
        setStyleSheet(strSheet);
}

void QRecFilterWnd::SetFilterChecked(int nCode, bool bChecked)
{
    // setChecked() does not emit clicked(), so neither click handler runs and box 0 does not
    // follow a change made here.
    if (QCheckBox* pBox = Box(nCode))
        pBox->setChecked(bChecked);
}

bool QRecFilterWnd::IsFilterChecked(int nCode) const
{
    QCheckBox* pBox = Box(nCode);
    return pBox != nullptr && pBox->isChecked();
}

void QRecFilterWnd::SetAllBoxShown(bool bShown)
{
    // Only visibility and enabling change; the tick of box 0 stays and is still read by
    // OnBtnTypeClicked.
    m_boxes[0]->setVisible(bShown);
    m_boxes[0]->setEnabled(bShown);
}

// Ranges fold many types into one code: 7 gives 6, 150 gives 2 and 300 gives 8. Types 0, 9 and
// those above 1000 give -1, and no type gives code 7.
int QRecFilterWnd::CodeOfRecordType(int nRecordType)
{
    if (nRecordType >= 1 && nRecordType <= 6)
        return nRecordType;
    if (nRecordType == 7)
        return 6;
    if (nRecordType == 8)
        return 9;
    if (nRecordType >= 10 && nRecordType <= 299)
        return 2;
    if (nRecordType >= 300 && nRecordType <= 1000)
        return 8;
    return -1;
}

void QRecFilterWnd::OnBtnAllClicked()
{
    for (int i = 1; i < kCodes; ++i)
        m_boxes[i]->setChecked(m_boxes[0]->isChecked());
}

void QRecFilterWnd::OnBtnTypeClicked()
{
    // Over all ten boxes, box 0 included: once unchecked, only its own click checks it again.
    bool bAll = true;
    for (QCheckBox* pBox : m_boxes)
        bAll = bAll && pBox->isChecked();
    m_boxes[0]->setChecked(bAll);
}

void QRecFilterWnd::OnBtnOk()
{
    // Without a parent the click has no effect: nothing is applied and the window stays open.
    if (parentWidget() == nullptr)
        return;
    if (m_apply)
        m_apply();
    hide();
}

void QRecFilterWnd::OnBtnCancel()
{
    // Hiding does not restore the ticks, so changed boxes stay changed until they are set again.
    hide();
}

void QRecFilterWnd::OnClose()
{
    done(0);
}

}  // namespace GXM
