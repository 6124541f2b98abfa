/*
 * Builds a small picker from a calendar, a time field and two buttons at fixed pixel positions.
 * SetDateTime loads a moment into the two fields, OK joins them again into one text and emits it,
 * and a press of the clear button is passed on as a signal. No moment is stored apart from the
 * fields: what they show is the value.
 */
#include "gui/modules/diagnosis/QCalendarCtrlEx.h"
#include "gui/common/QSkinPalette.h"

#include <QPushButton>
#include <QTimeEdit>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QNoDstDateTime.h"

namespace GXM {

QCalendarCtrlEx::QCalendarCtrlEx(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QCalendarCtrlEx"));
    setWindowTitle(QStringLiteral("QCalendarCtrlEx"));
    resize(168, 249);
    setStyleSheet(QSkinPalette::Fill(QStringLiteral("QWidget#pgbk{\n\tbackground-color: @panel;\n}")));
    auto* pBack = new QWidget(this);
    pBack->setObjectName(QStringLiteral("pgbk"));
    // The backing sheet is larger than the 168 by 249 window, so its colour reaches the right and
    // bottom edges; the surplus is clipped.
    pBack->setGeometry(0, 0, 171, 271);
    m_pCalendar = new QCalendarCtrl(pBack);
    m_pCalendar->setObjectName(QStringLiteral("widget"));
    m_pCalendar->setGeometry(0, 0, 181, 191);
    m_pTimeEdit = new QTimeEdit(pBack);
    m_pTimeEdit->setObjectName(QStringLiteral("timeEdit"));
    m_pTimeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_pTimeEdit->setGeometry(0, 190, 91, 22);
    m_pBtnOk = new QPushButton(tr("ok"), pBack);
    m_pBtnOk->setObjectName(QStringLiteral("m_btnOK"));
    m_pBtnOk->setGeometry(20, 220, 60, 23);
    m_pBtnClear = new QPushButton(tr("clear"), pBack);
    m_pBtnClear->setObjectName(QStringLiteral("m_btnClear"));
    m_pBtnClear->setGeometry(100, 220, 60, 23);
    connect(m_pBtnOk, &QPushButton::clicked, this, &QCalendarCtrlEx::OnBtnOKClick);
    // Signal to signal: the fields keep their values, and the receiver decides what clearing
    // means.
    connect(m_pBtnClear, &QPushButton::clicked, this, &QCalendarCtrlEx::sgnBtnClearClick);
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
}

void QCalendarCtrlEx::OnBtnOKClick()
{
    if (!m_pCalendar || !m_pTimeEdit)
        return;
    // Zeros make an invalid QDate, so a date left unfilled cannot pass for a real day.
    int nYear = 0, nMonth = 0, nDay = 0;
    m_pCalendar->GetSelectedDate(&nYear, &nMonth, &nDay);
    const QNoDstDateTime chosen(QDate(nYear, nMonth, nDay), m_pTimeEdit->time());
    emit sgnBtnOkClick(chosen.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void QCalendarCtrlEx::SetCurrentTime()
{
    SetDateTime(QNoDstDateTime::currentDateTime());
}

void QCalendarCtrlEx::SetDateTime(const QNoDstDateTime& dateTime)
{
    const QDate date = dateTime.date();
    if (m_pCalendar)
        m_pCalendar->SetDate(date.year(), date.month(), date.day());
    if (m_pTimeEdit)
        m_pTimeEdit->setTime(dateTime.time());
}

}  // namespace GXM
