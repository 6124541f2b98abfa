#include "gui/modules/playback/QPopupSplitDlg.h"

#include "gui/common/QCommon.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QPopupSplitDlg::QPopupSplitDlg(QWidget* pParent) : QWidget(pParent)
{
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->setSpacing(0);
    auto* pTop = new QWidget(this);
    pTop->setObjectName("wgtTop");
    pOuter->addWidget(pTop);
    auto* pTopLayout = new QHBoxLayout(pTop);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    pTopLayout->setSpacing(0);
    pTopLayout->addStretch();
    auto* pBtns = new QWidget(pTop);
    pBtns->setObjectName("wgtBtns");
    pTopLayout->addWidget(pBtns);
    pTopLayout->addStretch();
    auto* pColumn = new QVBoxLayout(pBtns);
    pColumn->setSpacing(11);
    pColumn->setContentsMargins(0, 11, 0, 11);

    struct Entry {
        int nCells;
        const char* pszTip;
        void (QPopupSplitDlg::*slot)();
    };
    const Entry entries[] = {
        {1, QT_TR_NOOP("one split"), &QPopupSplitDlg::OnSplit_1},
        {4, QT_TR_NOOP("four split"), &QPopupSplitDlg::OnSplit_4},
        {6, QT_TR_NOOP("six split"), &QPopupSplitDlg::OnSplit_6},
        {8, QT_TR_NOOP("eight split"), &QPopupSplitDlg::OnSplit_8},
        {9, QT_TR_NOOP("nine split"), &QPopupSplitDlg::OnSplit_9},
        {16, QT_TR_NOOP("sixteen split"), &QPopupSplitDlg::OnSplit_16},
        {25, QT_TR_NOOP("twenty-five split"), &QPopupSplitDlg::OnSplit_25},
        {36, QT_TR_NOOP("thirty-six split"), &QPopupSplitDlg::OnSplit_36},
    };
    for (const Entry& entry : entries) {
        auto* pBtn = new QPushButton(QString::number(entry.nCells), pBtns);
        pBtn->setObjectName(QStringLiteral("btnSplit_%1").arg(entry.nCells));
        pBtn->setFixedSize(30, 24);
        pBtn->setToolTip(tr(entry.pszTip));
        connect(pBtn, &QPushButton::clicked, this, entry.slot);
        pColumn->addWidget(pBtn);
        m_buttons.append({entry.nCells, pBtn});
    }
    m_pEdit = new QPushButton(QStringLiteral("…"), pBtns);
    m_pEdit->setObjectName("btnEdit");
    m_pEdit->setFixedSize(30, 24);
    m_pEdit->setToolTip(tr("custom split"));
    connect(m_pEdit, &QPushButton::clicked, this, &QPopupSplitDlg::OnEdit);
    pColumn->addWidget(m_pEdit);
    pColumn->addStretch();

    setWindowFlags(Qt::Popup);
    setFixedSize(kWidth, kHeight);
    setObjectName("QPopupSplitDlg");
    LoadModuleStyleSheet(this, "QPlayBackCtrl", objectName());
}

QPushButton* QPopupSplitDlg::SplitButton(int nCells) const
{
    for (const auto& entry : m_buttons)
        if (entry.first == nCells)
            return entry.second;
    return nullptr;
}

}  // namespace GXM
