#include "gui/modules/liveview/QAddDevInfoDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QAddDevInfoDlg::QAddDevInfoDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QAddDevInfoDlg");
    resize(646, 263);
    setWindowTitle(tr("QAddDevInfoDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    QWidget* pBg = Background() != nullptr ? Background() : this;
    auto* pRoot = new QVBoxLayout(pBg);
    pRoot->setContentsMargins(11, 11, 11, 11);
    pRoot->setSpacing(16);
    auto* pHead = new QHBoxLayout;
    m_pTitle = new QLabel(pBg);
    m_pTitle->setObjectName("labelTitle");
    m_pTitle->setFixedSize(165, 21);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pBtnClose = new QPushButton(pBg);
    m_pBtnClose->setObjectName("m_btnClose");
    m_pBtnClose->setFixedSize(36, 21);
    pHead->addWidget(m_pTitle);
    pHead->addStretch(1);
    pHead->addWidget(m_pBtnClose);
    pRoot->addLayout(pHead);
    auto* pGrid = new QGridLayout;
    for (int i = 0; i < kRows; ++i) {
        m_names[i] = new QLabel(tr("Lable"), pBg);
        m_names[i]->setObjectName(QString("label%1").arg(i + 1));
        m_names[i]->setMinimumSize(100, 23);
        m_values[i] = new QLabel(tr("Lable"), pBg);
        m_values[i]->setObjectName(QString("Info%1").arg(i + 1));
        m_values[i]->setMinimumSize(200, 23);
        // Values come from devices and the platform: never rich text.
        m_names[i]->setTextFormat(Qt::PlainText);
        m_values[i]->setTextFormat(Qt::PlainText);
        pGrid->addWidget(m_names[i], i / 2, (i % 2) * 2);
        pGrid->addWidget(m_values[i], i / 2, (i % 2) * 2 + 1);
    }
    pRoot->addLayout(pGrid);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QDialog::close);
}

void QAddDevInfoDlg::SetTitle(const QString& strTitle)
{
    m_pTitle->setText(strTitle);
}

QString QAddDevInfoDlg::Title() const
{
    return m_pTitle->text();
}

void QAddDevInfoDlg::SetInfo(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    const int nPairs = qMin(int(texts.size() / 2), int(kRows));
    for (int j = 0; j < kRows; ++j) {
        const bool bShown = j < nPairs;
        if (bShown) {
            m_names[j]->setText(texts.at(2 * j));
            m_values[j]->setText(texts.at(2 * j + 1));
        }
        m_names[j]->setVisible(bShown);
        m_values[j]->setVisible(bShown);
    }
}

}  // namespace GXM
