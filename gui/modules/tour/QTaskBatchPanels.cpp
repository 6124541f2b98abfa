/*
 * Sets up the tour's batch panels from shared base classes and builds a small dialog for choosing
 * another window. The stay, delete and stream panels add no behaviour of their own here; their
 * constructors pass a look, texts and limits to the base. The window dialog is filled through
 * OnSetComboNum, emits the chosen number on OK and closes. The stream names sit in one table that
 * serves both the stream panel and the static name lookup.
 */
#include "gui/modules/tour/QTaskBatchPanels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/modules/tour/TaskDraft.h"

namespace GXM {

namespace {
// The texts arrive already translated, since tr() has to run in the class whose context holds
// them. The skin folder is the same for the panels built here. The stream panel below, outside the
// namespace, reaches this helper as GXM::TourPanel.
BatchPanelLook TourPanel(const char* pszName, QSize size, bool bFixed, const char* pszGround,
                         const QString& strOk, const QString& strCancel)
{
    BatchPanelLook look;
    look.strObjectName = QLatin1String(pszName);
    look.strSkinFolder = QStringLiteral("QTaskCtrl");
    look.size = size;
    look.bFixedSize = bFixed;
    look.strContentName = QLatin1String(pszGround);
    look.strOk = strOk;
    look.strCancel = strCancel;
    return look;
}
}  // namespace

// The limits come from TaskDraft but the message spells out 10s-12h by itself, so a change of the
// constants needs a change of the text and its translations too. Calling tr() before the base
// exists is fine because it is static.
QMultiDealWith::QMultiDealWith(QWidget* pParent)
    : QBatchStayPanel(pParent,
                      TourPanel("QMultiDealWith", QSize(200, 80), true, "widget", tr("Sure"), tr("Cancel")),
                      Rules{TaskDraft::kMinStay, TaskDraft::kMaxStay, tr("s"),
                            tr("Be true that the stay time is Digital"),
                            tr("Be true that the stay time is not in 10s-12h")})
{
}

QMultiDelete::QMultiDelete(QWidget* pParent)
    : QBatchDeletePanel(pParent,
                        TourPanel("QMultiDelete", QSize(200, 80), true, "widget", tr("Sure"), tr("Cancel")),
                        tr("Delete all"))
{
}

QMoveItemToOtherWnd::QMoveItemToOtherWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QMoveItemToOtherWnd"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("select wnd"));
    resize(300, 126);
    auto* pLayout = new QVBoxLayout(Background());
    pLayout->setContentsMargins(12, 8, 12, 12);
    auto* pTitle = new QLabel(tr("select wnd"), Background());
    pTitle->setObjectName(QStringLiteral("m_strTitle"));
    pLayout->addWidget(pTitle);
    auto* pRow = new QHBoxLayout;
    auto* pChoose = new QLabel(tr("Choose Wnd"), Background());
    pChoose->setObjectName(QStringLiteral("labelChooseWnd"));
    pRow->addWidget(pChoose);
    m_pWindows = new QComboBox(Background());
    m_pWindows->setObjectName(QStringLiteral("CmbChooseWnd"));
    pRow->addWidget(m_pWindows, 1);
    pLayout->addLayout(pRow);
    auto* pButtons = new QHBoxLayout;
    auto* pOk = new QPushButton(tr("OK"), Background());
    pOk->setObjectName(QStringLiteral("BtnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), Background());
    pCancel->setObjectName(QStringLiteral("BtnCancel"));
    pButtons->addStretch(1);
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    connect(pOk, &QPushButton::clicked, this, &QMoveItemToOtherWnd::OnOkBtn);
    // Closing without a signal is the whole of a cancel: the receiver hears nothing.
    connect(pCancel, &QPushButton::clicked, this, &QWidget::close);
}

// Clearing first lets the dialog be filled again for another window. With nCount 4 and nCurrent 2
// the list is 1, 3, 4; with a single window it stays empty.
void QMoveItemToOtherWnd::OnSetComboNum(int nCount, int nCurrent)
{
    m_pWindows->clear();
    for (int n = 1; n <= nCount; ++n)
        if (n != nCurrent)
            m_pWindows->addItem(QString::number(n));
}

void QMoveItemToOtherWnd::OnOkBtn()
{
    bool bOk = false;
    // The number is read from the text, not from the index, because the left-out window shifts the
    // positions: with 2 of 4 missing, index 1 shows 3. An empty list gives no number, so the
    // dialog closes without a signal.
    const int nWindow = m_pWindows->currentText().toInt(&bOk);
    if (bOk)
        emit sgnSendChangeWnd(nWindow);
    close();
}

}  // namespace GXM

namespace {
// The macro marks the texts for the translation tools and leaves them untranslated; tr() looks
// them up at the time of use, when a translator can be installed. The order is that of stream
// types 1, 2 and 3.
const char* const kStreamNames[] = {QT_TRANSLATE_NOOP("QMultiSetStreamTypeDlg", "main stream"),
                                    QT_TRANSLATE_NOOP("QMultiSetStreamTypeDlg", "assist stream"),
                                    QT_TRANSLATE_NOOP("QMultiSetStreamTypeDlg", "third stream")};
}  // namespace

// This class stands outside GXM, so its tr() context is the bare class name, the same one the name
// table is marked with.
QMultiSetStreamTypeDlg::QMultiSetStreamTypeDlg(QWidget* pParent)
    : QBatchStreamPanel(pParent,
                        GXM::TourPanel("QMultiSetStreamTypeDlg", QSize(221, 83), false, "widgetStreamTpye",
                                       tr("Sure"), tr("Cancel")),
                        {{tr(kStreamNames[0]), GXM::BatchStream::Of(GXM::UnitStream::Main)},
                         {tr(kStreamNames[1]), GXM::BatchStream::Of(GXM::UnitStream::Assist)},
                         {tr(kStreamNames[2]), GXM::BatchStream::Of(GXM::UnitStream::Third)}})
{
}

QString QMultiSetStreamTypeDlg::StreamTypeName(int nType)
{
    // Type 1 reads entry 0 and type 3 entry 2; 0 or 7 falls back to entry 0, so the table is not
    // read out of bounds.
    return tr(kStreamNames[nType >= 1 && nType <= 3 ? nType - 1 : 0]);
}
