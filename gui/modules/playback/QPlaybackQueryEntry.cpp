#include "gui/modules/playback/QPlaybackQueryEntry.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

namespace {
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
}

QPlaybackQueryEntry::QPlaybackQueryEntry(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QPlaybackQueryEntry");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(4, 4, 4, 4);
    auto* pForm = new QFormLayout;
    m_pSource = new QComboBox(this);
    m_pSource->addItem(tr("Device record"), kSourceDevice);
    m_pSource->addItem(tr("Center record"), kSourceCenter);
    pForm->addRow(tr("Source"), m_pSource);
    m_pBegin = new QDateTimeEdit(this);
    m_pBegin->setDisplayFormat(kTimeFormat);
    m_pBegin->setCalendarPopup(true);
    pForm->addRow(tr("Begin"), m_pBegin);
    m_pEnd = new QDateTimeEdit(this);
    m_pEnd->setDisplayFormat(kTimeFormat);
    m_pEnd->setCalendarPopup(true);
    pForm->addRow(tr("End"), m_pEnd);
    pLayout->addLayout(pForm);
    m_pQuery = new QPushButton(tr("Query"), this);
    m_pQuery->setObjectName("BTN_QUERY");
    pLayout->addWidget(m_pQuery);
    connect(m_pQuery, &QPushButton::clicked, this, &QPlaybackQueryEntry::sgnQueryClicked);
    Reset();
}

int QPlaybackQueryEntry::Source() const
{
    return m_pSource->currentData().toInt();
}

QNoDstDateTime QPlaybackQueryEntry::Begin() const
{
    return QNoDstDateTime(m_pBegin->dateTime());
}

QNoDstDateTime QPlaybackQueryEntry::End() const
{
    return QNoDstDateTime(m_pEnd->dateTime());
}

void QPlaybackQueryEntry::SetSelectedWnd(int nWnd)
{
    if (nWnd >= 0 && nWnd < 36)
        m_nSelectedWnd = nWnd;
}

void QPlaybackQueryEntry::Reset()
{
    const QDate today = QDate::currentDate();
    m_pBegin->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

}  // namespace GXM
