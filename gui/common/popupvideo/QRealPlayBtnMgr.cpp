/*
 * Builds a row of four small buttons and turns a press on one of them into a single signal that
 * carries the button's number. The bar starts no sound, talk, snapshot or recording itself; that
 * is left to whoever is connected to the signal. The check marks travel the other way:
 * UpdateBtnState asks the owner what its selected cell is doing and sets the boxes to match. The
 * owner therefore has to be set before the marks can mean anything, and InitBtns has to run before
 * there is a box to mark.
 */
#include "gui/common/popupvideo/QRealPlayBtnMgr.h"

#include "gui/common/QCommon.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

// The icons live in the library's resources, which a static library registers itself.
static void InitPopupVideoResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this helper stands outside GXM.
    Q_INIT_RESOURCE(popupvideo);
}

namespace GXM {

QRealPlayBtnMgr::QRealPlayBtnMgr(QWidget* pParent) : QBtnMgr(pParent)
{
    setObjectName(QStringLiteral("QBtnMgr"));
}

void QRealPlayBtnMgr::InitBtns()
{
    // The voice box is the first button made, so its pointer also tells that the bar is built;
    // going on would append a second set to m_vecBtns.
    if (m_pVoice)
        return;
    InitPopupVideoResources();
    auto look = [this](QAbstractButton* pButton, const char* pszName, const char* pszTip,
                       const char* pszIcon) {
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setGeometry(0, 0, 20, 18);
        pButton->setToolTip(QCoreApplication::translate("QRealPlayBtnMgr", pszTip));
        pButton->setFocusPolicy(Qt::NoFocus);
        // A switched-on box shows its picture in the accent.
        QTintedIcon::Apply(pButton, QStringLiteral(":/popupvideo/icons/%1.svg").arg(QLatin1String(pszIcon)),
                           QSize(16, 16));
        m_vecBtns.push_back(pButton);
    };
    m_pVoice = new QCheckBox(this);
    look(m_pVoice, "BTN_VOICE", QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "Audio"), "audio");
    m_pPic = new QPushButton(this);
    m_pPic->setFlat(true);
    look(m_pPic, "BTN_PIC", QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "CapturePic"), "snapshot");
    m_pTalk = new QCheckBox(this);
    look(m_pTalk, "BTN_TALK", QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "SoundTalk"), "talk");
    m_pRecord = new QCheckBox(this);
    look(m_pRecord, "BTN_RECORD", QT_TRANSLATE_NOOP("QRealPlayBtnMgr", "Record"), "record");
    // Sound and talk report at the press, while the box still has its old mark; the picture and
    // record buttons report once the click is complete.
    connect(m_pVoice, &QCheckBox::pressed, this, &QRealPlayBtnMgr::OnBtnClickedAudio);
    connect(m_pPic, &QPushButton::clicked, this, &QRealPlayBtnMgr::OnBtnClickedPic);
    connect(m_pTalk, &QCheckBox::pressed, this, &QRealPlayBtnMgr::OnBtnClickedTalk);
    connect(m_pRecord, &QCheckBox::clicked, this, &QRealPlayBtnMgr::OnBtnClickedRecord);
    // A box switched at its press would flip again at its release: the marks
    // show what the cell does once the click is over.
    for (QCheckBox* pBox : {m_pVoice, m_pTalk})
        connect(pBox, &QCheckBox::clicked, this, [this] { UpdateBtnState(); });
    // Without a skin the check boxes are their icons alone; a skin file replaces this.
    setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 0px; height: 0px; } QCheckBox { spacing: 0px; }"
                       "QPushButton { border: none; background: transparent; }"));
    AdjustBtnPos();
    LoadStyle();
}

void QRealPlayBtnMgr::LoadStyle()
{
    LoadModuleStyleSheet(this, QStringLiteral("QPlayerWnd"), objectName());
}

int QRealPlayBtnMgr::UpdateBtnState()
{
    // An owner of another type, or none, gives null here; the boxes are then simply unchecked and
    // the result is still 0.
    auto* pWnd = qobject_cast<QRealPlayWnd*>(Owner());
    if (m_vecBtns.size() < 4)
        return -1;
    const int nCell = pWnd ? pWnd->SelectedCell() : -1;
    if (nCell > 63)
        return -1;
    // setChecked emits neither pressed nor clicked, so bringing the marks up to date does not send
    // the command again.
    m_pVoice->setChecked(pWnd && pWnd->IsSoundOpen(nCell));
    m_pTalk->setChecked(pWnd && pWnd->IsTalking(nCell));
    m_pRecord->setChecked(pWnd && pWnd->IsRecording(nCell));
    return 0;
}

void QRealPlayBtnMgr::OnBtnClickedAudio()
{
    emit SgnRealPlayBtnClicked(kVoice);
}

void QRealPlayBtnMgr::OnBtnClickedPic()
{
    emit SgnRealPlayBtnClicked(kPicture);
}

void QRealPlayBtnMgr::OnBtnClickedTalk()
{
    emit SgnRealPlayBtnClicked(kTalk);
}

void QRealPlayBtnMgr::OnBtnClickedRecord()
{
    emit SgnRealPlayBtnClicked(kRecord);
}

}  // namespace GXM
