/*
 * Shows platform events in a read-only table, with one running number and a readable text for
 * each, and plays no sound. AddEvents is the way in: it numbers the records, rewrites their raw
 * text through EventText, passes them to the model and finally reports the total. EventText and
 * EventName work from their arguments alone and translate their words through Word.
 */
#include "gui/modules/alarmcentre/QAlarmSystemEventDlg.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace GXM {

namespace {
// The literals passed in are the translation keys of the QObject context, so changing one, even
// its spelling, loses its translation and shows the English text.
QString Word(const char* pszText)
{
    return QCoreApplication::translate("QObject", pszText);
}

QString StatusWord(const QString& strCode)
{
    // Text that is not a number converts to 0 and therefore yields an empty word, as does a number
    // outside 1 to 4.
    switch (strCode.toInt()) {
        case 1:
            return Word("open");
        case 2:
            return Word("run");
        case 3:
            return Word("idle");
        case 4:
            return Word("offline");
        default:
            return QString();
    }
}
}  // namespace

// Only a negative limit is replaced by the default; 0 is a valid setting that keeps the table
// empty.
QAlarmSystemEventDlg::QAlarmSystemEventDlg(int nMaxCount, QWidget* pParent)
    : QWidget(pParent), m_nMaxCount(nMaxCount < 0 ? kDefaultMaxCount : nMaxCount)
{
    auto* pLayout = new QVBoxLayout(this);
    // The lower bound of 1 concerns the model's size only. AddEvents tests m_nMaxCount itself, so
    // a limit of 0 still adds no row.
    m_pModel = new QAlarmTableModel(std::max(1, m_nMaxCount), this, QAlarmTableModel::EventColumns);
    m_pModel->SetNumberByLevel(false);
    m_pView = new QTableView(this);
    m_pView->setModel(m_pModel);
    m_pView->verticalHeader()->hide();
    m_pView->verticalHeader()->setDefaultSectionSize(20);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    static const int kWidths[] = {85, 170, 170, 170};
    // Qt ignores widths for columns that do not exist yet, so the model has to be set before this
    // loop.
    for (int c = 0; c < 4; ++c)
        m_pView->setColumnWidth(c, kWidths[c]);
    pLayout->addWidget(m_pView);
}

QString QAlarmSystemEventDlg::EventName(int nType)
{
    switch (nType) {
        case 1201:
            return Word("HighTemprature alarm");
        case 1202:
            return Word("Raid degrade");
        case 1203:
            return Word("Server auto migrate");
        case 1204:
            return Word("Server manual migrate");
        case 1205:
            return Word("Server status change");
        case 1206:
            return Word("Master to backup");
        case 1207:
            return Word("Backup to master");
        case 1208:
            return Word("Backup abnormal");
        case 1209:
            return Word("Backup normal");
        default:
            return QString();
    }
}

// Turns the raw parts into a sentence chosen by type; unknown types and texts with too few parts
// come back unchanged. Parts beyond those a fixed pattern uses are left out.
QString QAlarmSystemEventDlg::EventText(int nType, const QString& strInfo)
{
    const QStringList parts = strInfo.split(QLatin1Char(','), Qt::SkipEmptyParts);
    switch (nType) {
        case 1201: {
            if (parts.size() < 2)
                return strInfo;
            // Pairs of a CPU's number and its temperature.
            QString strText;
            // The position decides the wording, so "0,71" reads as CPU 0 at 71. With an odd count
            // the last CPU number stands without a temperature.
            for (int n = 0; n < parts.size(); ++n)
                strText += (n % 2 == 0 ? Word("CPU NO.") + parts[n] : parts[n] + Word("cent")) + QLatin1Char(' ');
            return strText;
        }
        case 1202:
            return parts.size() < 2 ? strInfo
                                    : QStringLiteral("%1(%2)%3%4").arg(Word("Disk"), parts[0], Word("the type is"),
                                                                       parts[1]);
        case 1203:
        // Both migrations share one pattern and differ only in the verb: "A,B" of type 1203 gives
        // "sever(A)auto migrate to host server(B)" when untranslated.
        case 1204:
            return parts.size() < 2
                       ? strInfo
                       : QStringLiteral("%1(%2)%3(%4)")
                             .arg(Word("sever"), parts[0],
                                  Word(nType == 1203 ? "auto migrate to host server" : "manual migrate to host server"),
                                  parts[1]);
        case 1205:
            return parts.size() < 3 ? strInfo
                                    : QStringLiteral("%1(%2)%3%4%5%6")
                                          .arg(Word("sever"), parts[0], Word("status from"), StatusWord(parts[1]),
                                               Word("to"), StatusWord(parts[2]));
        // These kinds carry no values to show, so whatever text arrived is replaced by the kind's
        // name.
        case 1206:
        case 1207:
        case 1208:
        case 1209:
            return EventName(nType);
        default:
            return strInfo;
    }
}

void QAlarmSystemEventDlg::AddEvents(const std::vector<AlarmInfoPtr>& events)
{
    if (events.empty())
        return;
    for (const AlarmInfoPtr& a : events) {
        // Numbers follow the vector's order, so the first event of a batch gets the lowest one.
        // This and the text must be written before the model receives the records.
        a->m_nSN = ++m_nCount;
        a->m_strAlarmDesc =
            EventText(a->m_nAlarmType, QString::fromStdString(a->m_strAlarmDesc)).toUtf8().toStdString();
    }
    // With no room every row leaves at once; the count goes on.
    if (m_nMaxCount > 0)
        m_pModel->AddAlarms(events);
    // Sent once per call, after the rows are in: three events after a count of ten report 13 only.
    // An empty batch returns earlier and sends nothing.
    emit sgnSystemAlarmCount(m_nCount);
}

void QAlarmSystemEventDlg::SetTableEnabled(bool bEnable)
{
    // Greys out the table alone; events that arrive meanwhile are still counted and added.
    m_pView->setEnabled(bEnable);
}

}  // namespace GXM
