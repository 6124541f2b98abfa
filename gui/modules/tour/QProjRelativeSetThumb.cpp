/*
 * Builds a card widget for one task of a project: its name, a picture of its window split and a
 * spin time in minutes. The card holds the last accepted time itself, and the field stays
 * read-only until a double click unlocks it. Presses, Enter and loss of focus lead to
 * OnEditFinish, which either takes the typed number and emits it or puts the old text back.
 * Deletes, accepted times and drags leave as signals that carry the card's pointer, so the
 * receiver decides what happens to the project.
 */
#include "gui/modules/tour/QProjRelativeSetThumb.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/smartwnd/CWndSplitStore.h"
#include "gui/modules/tour/QTaskLayouttDrawerCtrl.h"
#include "gui/modules/tour/QThumbCtrl.h"

namespace GXM {

QProjRelativeSetThumb::QProjRelativeSetThumb(QWidget* pParent, int nMode, int nWidth, int nHeight)
    : QWidget(pParent), m_nMode(nMode)
{
    setObjectName(QStringLiteral("QProjRelativeSetThumb"));
    setFixedSize(nWidth, nHeight);
    setAttribute(Qt::WA_StyledBackground);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(2, 2, 2, 2);
    m_pName = new QZRLabel(this);
    m_pName->setObjectName(QStringLiteral("m_labelTaskName"));
    m_pName->setMinimumHeight(24);
    pLayout->addWidget(m_pName);
    m_pPicture = new QTaskLayouttDrawerCtrl(this);
    m_pPicture->setObjectName(QStringLiteral("m_pSplitPic"));
    pLayout->addWidget(m_pPicture, 1);
    auto* pRow = new QHBoxLayout;
    auto* pCaption = new QLabel(tr("Spin TIme(min)"), this);
    m_pSpin = new QLineEdit(this);
    m_pSpin->setObjectName(QStringLiteral("m_lineEditSpinTime"));
    m_pSpin->setValidator(new QIntValidator(1, kMaxSpin, m_pSpin));
    m_pSpin->setReadOnly(true);
    m_pSpin->setMaximumWidth(48);
    m_pSpin->setToolTip(tr("Double-click to change, Enter to keep"));
    // The field and the picture take their own mouse presses, so mousePressEvent of the card would
    // not see them. The filter brings those presses to OnCardPressed as well.
    m_pSpin->installEventFilter(this);
    m_pPicture->installEventFilter(this);
    m_pDelete = new QPushButton(this);
    m_pDelete->setObjectName(QStringLiteral("m_btnDelete"));
    m_pDelete->setFixedSize(24, 24);
    m_pDelete->setToolTip(QObject::tr("Delete"));
    ApplyTourIcon(m_pDelete, "delete", 16);
    pRow->addWidget(pCaption);
    pRow->addWidget(m_pSpin);
    pRow->addStretch(1);
    pRow->addWidget(m_pDelete);
    pLayout->addLayout(pRow);
    // A display card shows name and layout only.
    for (QWidget* p :
         {static_cast<QWidget*>(pCaption), static_cast<QWidget*>(m_pSpin), static_cast<QWidget*>(m_pDelete)})
        p->setVisible(nMode == ModeItem);
    // A drag on the picture moves the card within its list.
    connect(m_pPicture, &QTaskLayouttDrawerCtrl::sgnMove, this, [this] { emit sgnThumbDragEvent(this); });
    // When the field loses focus, the filter's FocusOut branch has usually ended the edit before
    // this signal arrives. The second call then returns at once, because the field is read-only
    // again.
    connect(m_pSpin, &QLineEdit::editingFinished, this, &QProjRelativeSetThumb::OnEditFinish);
    connect(m_pDelete, &QPushButton::clicked, this,
            [this] { emit sgnThumbEvent(this, RelativeSetThumb_Delete, QString()); });
    setMouseTracking(true);
    LoadModuleStyleSheet(this, QStringLiteral("QTaskCtrl"), objectName());
}

void QProjRelativeSetThumb::mousePressEvent(QMouseEvent* pEvent)
{
    OnCardPressed(pEvent->globalPos());
    QWidget::mousePressEvent(pEvent);
}

// Takes global coordinates because the press may come from the card, the field or the picture,
// each with its own local origin.
void QProjRelativeSetThumb::OnCardPressed(const QPoint& globalPos)
{
    // A press anywhere but in the field ends its edit; typing not confirmed with Enter is dropped.
    const QRect field(m_pSpin->mapToGlobal(QPoint(0, 0)), m_pSpin->size());
    if (!field.contains(globalPos))
        OnEditFinish();
}

// One bad argument refuses the whole call: a valid name with 0 or 1441 minutes changes neither the
// name nor the time.
void QProjRelativeSetThumb::SetTaskInfo(const QString& strName, int nMinutes)
{
    if (strName.isEmpty() || nMinutes < 1 || nMinutes > kMaxSpin)
        return;
    m_strName = strName;
    m_nSpin = nMinutes;
    m_pName->SetTextElided(strName);
    m_pSpin->setText(QString::number(nMinutes));
}

void QProjRelativeSetThumb::SetTaskName(const QString& strName)
{
    if (strName.isEmpty())
        return;
    m_strName = strName;
    m_pName->SetTextElided(strName);
}

void QProjRelativeSetThumb::SetSplitPicture(const TaskWndScheme& scheme, int nWindows)
{
    // The index from SplitIndexByWindowCount picks from this table and from the store alike, so
    // the order here has to follow that function: index 3 stands for 8 windows.
    static const int kCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64};
    m_pPicture->SetThumbnailMode(true);
    m_pPicture->SetLineColor(QColor(219, 221, 225));
    if (scheme.count > 0) {
        m_pPicture->SetTaskLayout(scheme);
    } else {
        // No layout of its own (0 or -1): the standard one of its window count.
        const int nIndex = SplitIndexByWindowCount(nWindows);
        const CWndSplitStore& store = CWndSplitStore::Instance();
        // The bound is tested before the entry is read. An index past the store's count, or an
        // entry without windows, falls back to the preset for the same window count.
        m_pPicture->SetTaskLayout(nIndex < store.m_nNormalCount && store.m_normal[nIndex].count > 0
                                      ? store.m_normal[nIndex]
                                      : TaskWndScheme::Preset(kCounts[nIndex]));
    }
    m_pPicture->update();
}

bool QProjRelativeSetThumb::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress && m_nMode == ModeItem &&
        (pObject == m_pSpin || pObject == m_pPicture)) {
        OnCardPressed(static_cast<QMouseEvent*>(pEvent)->globalPos());
        // The picture still takes its press, where a drag of the card starts from.
        return pObject == m_pSpin;
    }
    if (pObject == m_pSpin && m_nMode == ModeItem) {
        // A double click during an edit fails the read-only test and goes on to the line edit,
        // which handles it as usual.
        if (pEvent->type() == QEvent::MouseButtonDblClick && m_pSpin->isReadOnly()) {
            m_pSpin->setReadOnly(false);
            m_pSpin->selectAll();
            return true;
        }
        if (pEvent->type() == QEvent::KeyPress) {
            const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
            if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
                // The flag tells OnEditFinish that this end of the edit is a confirmation. It is
                // set right before the call and used up there, and the key is then swallowed so
                // that the line edit does not finish the edit again.
                m_bConfirm = true;
                OnEditFinish();
                return true;
            }
        }
        // Text the validator holds back never finishes the edit by itself.
        if (pEvent->type() == QEvent::FocusOut)
            OnEditFinish();
    }
    return QWidget::eventFilter(pObject, pEvent);
}

void QProjRelativeSetThumb::OnEditFinish()
{
    // Read-only doubles as the sign that no edit is under way, which makes repeated calls from the
    // several triggers harmless.
    if (m_pSpin->isReadOnly())
        return;
    // Only Enter keeps the new value; leaving the field any other way puts the old one back.
    bool bOk = false;
    const int nMinutes = m_pSpin->text().toInt(&bOk);
    // Copied and cleared before the signal or the message goes out. Should either move the focus
    // and bring control back here, that inner call finds no confirmation and merely restores the
    // text.
    const bool bConfirm = m_bConfirm;
    m_bConfirm = false;
    if (bConfirm && bOk && nMinutes >= 1 && nMinutes <= kMaxSpin) {
        // Stored before the signal, so a receiver that reads GetSpinTime gets the new value. With
        // 10 stored, typing 25 and Enter stores and emits 25; typing 25 and clicking elsewhere
        // shows 10 again; an empty field with Enter brings the message and then 10.
        m_nSpin = nMinutes;
        emit sgnThumbEvent(this, RelativeSetThumb_SpinTime, QString::number(nMinutes));
    } else if (bConfirm) {
        PageServicesOf(this).Tell(this,
                                  QObject::tr("The spin time should between 1 and %1 min").arg(kMaxSpin));
    }
    // A card that has not been given a time yet holds 0 and shows an empty field instead.
    m_pSpin->setText(m_nSpin > 0 ? QString::number(m_nSpin) : QString());
    m_pSpin->setReadOnly(true);
}

}  // namespace GXM
