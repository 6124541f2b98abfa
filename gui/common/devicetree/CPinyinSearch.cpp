#include "gui/common/devicetree/CPinyinSearch.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <mutex>
#include <unordered_set>
#include <vector>

#include "gui/common/QAppPaths.h"
#include "gui/common/devicetree/QTreeCtrlEx.h"
#include "gui/common/devicetree/TreeItem.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// Longer fields are skipped: no character or spelling list is that long.
constexpr int kMaxCharBytes = 19;
constexpr int kMaxSpellingBytes = 99;

struct PinyinTables {
    std::mutex mutex;
    QMap<QString, QStringList> table;
    // Whether the table spells any ASCII character: without one, an ASCII
    // name has no spelling but itself.
    bool bAsciiKeys = false;
    QHash<QString, CPinyinSearch::CharLists> initials;
    QHash<QString, CPinyinSearch::CharLists> spellings;
};

PinyinTables& Tables()
{
    static PinyinTables* tables = new PinyinTables;
    return *tables;
}

// The characters of a name, one code point each.
QStringList Characters(const QString& strName)
{
    QStringList chars;
    for (uint nCode : strName.toUcs4())
        chars << QString::fromUcs4(&nCode, 1);
    return chars;
}

QStringList Forms(const QString& strChar, bool bInitials)
{
    QStringList forms;
    PinyinTables& t = Tables();
    auto it = t.table.constFind(strChar);
    if (strChar.isEmpty() || it == t.table.constEnd())
        return forms;
    for (const QString& strSpelling : *it) {
        const QString strForm = bInitials ? strSpelling.left(1) : strSpelling;
        if (!forms.contains(strForm))
            forms << strForm;
    }
    return forms;
}

CPinyinSearch::CharLists Lists(const QString& strName, bool bInitials)
{
    PinyinTables& t = Tables();
    std::lock_guard<std::mutex> lock(t.mutex);
    QHash<QString, CPinyinSearch::CharLists>& cache = bInitials ? t.initials : t.spellings;
    auto it = cache.constFind(strName);
    if (it != cache.constEnd())
        return *it;
    CPinyinSearch::CharLists lists;
    if (strName.isEmpty())
        return lists;
    for (const QString& strChar : Characters(strName)) {
        QStringList forms = Forms(strChar, bInitials);
        lists << (forms.isEmpty() ? QStringList{strChar} : forms);
    }
    cache.insert(strName, lists);
    return lists;
}

}  // namespace

bool CPinyinSearch::LoadPinyinList()
{
    return LoadPinyinList(QAppPaths::ProgramFile(QStringLiteral("Pylist.py")));
}

bool CPinyinSearch::LoadPinyinList(const QString& strPath)
{
    PinyinTables& t = Tables();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.table.isEmpty())
        return true;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        WBL_LOG("PinyinSearch", wbl::DPrintLog::LEVEL_ERROR, "cannot open %s", strPath.toUtf8().constData());
        return false;
    }
    const QStringList fields = QString::fromUtf8(file.readAll())
                                   .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int i = 0; i < fields.size(); i += 2) {
        const QString& strChar = fields[i];
        const QString strSpellings = i + 1 < fields.size() ? fields[i + 1] : QString();
        if (strChar.toUtf8().size() > kMaxCharBytes || strSpellings.toUtf8().size() > kMaxSpellingBytes)
            continue;
        const QStringList spellings = strSpellings.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (!spellings.isEmpty() && !t.table.contains(strChar)) {
            t.table.insert(strChar, spellings);
            if (strChar.size() == 1 && strChar[0].unicode() < 0x80)
                t.bAsciiKeys = true;
        }
    }
    return true;
}

void CPinyinSearch::ResetForTest()
{
    PinyinTables& t = Tables();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.table.clear();
    t.bAsciiKeys = false;
    t.initials.clear();
    t.spellings.clear();
}

QStringList CPinyinSearch::GetCharInitials(const QString& strChar)
{
    std::lock_guard<std::mutex> lock(Tables().mutex);
    return Forms(strChar, true);
}

QStringList CPinyinSearch::GetCharSpellings(const QString& strChar)
{
    std::lock_guard<std::mutex> lock(Tables().mutex);
    return Forms(strChar, false);
}

CPinyinSearch::CharLists CPinyinSearch::GetPinyinInitials(const QString& strName)
{
    return Lists(strName, true);
}

CPinyinSearch::CharLists CPinyinSearch::GetPinyinSpellings(const QString& strName)
{
    return Lists(strName, false);
}

bool CPinyinSearch::MatchPinyin(const CharLists& lists, const QString& strText, int nStart)
{
    const int n = lists.size();
    if (n == 0 || strText.isEmpty())
        return false;
    // Each start position in turn, as a loop: a long name cannot exhaust the stack.
    for (int k = nStart; k < n; ++k) {
        int nPos = 0;
        for (int i = k; i < n; ++i) {
            if (nPos >= strText.size())
                break;
            const QStringList& forms = lists[i];
            const QString* pFit = nullptr;
            for (const QString& strForm : forms)
                if (strText.midRef(nPos).startsWith(strForm)) {
                    pFit = &strForm;
                    break;
                }
            if (!pFit)
                break;
            nPos += pFit->size();
        }
        if (nPos >= strText.size())
            return true;
    }
    return false;
}

namespace {

bool IsAscii(const QString& strText)
{
    for (const QChar c : strText)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool HasAsciiKeys()
{
    PinyinTables& t = Tables();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.bAsciiKeys;
}

// Whether the name's spellings can say more than the name itself: an ASCII
// name spells only itself unless the table lists ASCII characters, and a
// name matched by its own characters is found by the plain comparison.
bool HasSpellings(const QString& strName, bool bAsciiKeys)
{
    return bAsciiKeys || !IsAscii(strName);
}

bool MatchesText(const QString& strName, const std::string& strSn, const QString& strText, bool bAsciiKeys)
{
    if (strName.contains(strText, Qt::CaseInsensitive))
        return true;
    if (HasSpellings(strName, bAsciiKeys) &&
        (CPinyinSearch::MatchPinyin(CPinyinSearch::GetPinyinInitials(strName), strText) ||
         CPinyinSearch::MatchPinyin(CPinyinSearch::GetPinyinSpellings(strName), strText)))
        return true;
    return !strSn.empty() && QString::fromStdString(strSn).compare(strText, Qt::CaseInsensitive) == 0;
}

bool MatchesName(const TreeItem& item, const QString& strText, bool bAsciiKeys)
{
    QString strName = item.text(0);
    if (TreeItem::Has(item.GetType(), TREE_TYPE_DEPARTMENT) && strName.contains(QLatin1Char('/'))) {
        const int nOpen = strName.lastIndexOf(QLatin1Char('('));
        if (nOpen > 0)
            strName.truncate(nOpen - 1);
    }
    return MatchesText(strName, item.GetSn(), strText, bAsciiKeys);
}

// The items below pItem that match and those above a match, each item
// tested once; below a match nothing is tested, it stays whole.
struct SearchMarks {
    std::unordered_set<const TreeItem*> matched;
    std::unordered_set<const TreeItem*> holding;
};

bool MarkBelow(const TreeItem& item, const QString& strText, bool bAsciiKeys, SearchMarks& marks)
{
    bool bHolds = false;
    for (const TreeItem* pChild : item.children()) {
        if (MatchesName(*pChild, strText, bAsciiKeys)) {
            marks.matched.insert(pChild);
            bHolds = true;
        } else if (MarkBelow(*pChild, strText, bAsciiKeys, marks)) {
            marks.holding.insert(pChild);
            bHolds = true;
        }
    }
    return bHolds;
}

// Takes out every run of children that neither matched nor holds a match.
// The runs go deepest first and, below one parent, the last first: put back
// in the opposite order, each lands at the row it left.
void Prune(QTreeCtrlEx& ctrl, TreeItem* pParent, const SearchMarks& marks)
{
    const int nCount = pParent->childCount();
    std::vector<char> keep(nCount);
    for (int i = 0; i < nCount; ++i) {
        const TreeItem* pChild = pParent->child(i);
        keep[i] = marks.matched.count(pChild) != 0 || marks.holding.count(pChild) != 0;
        if (marks.holding.count(pChild) != 0)
            Prune(ctrl, pParent->child(i), marks);
    }
    // The last run first, so the rows before it keep their numbers.
    for (int nLast = nCount - 1; nLast >= 0;) {
        if (keep[nLast]) {
            --nLast;
            continue;
        }
        int nFirst = nLast;
        while (nFirst > 0 && !keep[nFirst - 1])
            --nFirst;
        ctrl.TakeOutItems(pParent, nFirst, nLast);
        nLast = nFirst - 1;
    }
}

}  // namespace

bool CPinyinSearch::Matches(const TreeItem& item, const QString& strText)
{
    return MatchesName(item, strText, HasAsciiKeys());
}

bool CPinyinSearch::MatchesText(const QString& strName, const std::string& strSn, const QString& strText)
{
    return GXM::MatchesText(strName, strSn, strText, HasAsciiKeys());
}

bool CPinyinSearch::SearchTree(QTreeCtrlEx& ctrl, const QString& strText, TreeItem* pParent)
{
    if (!pParent)
        pParent = ctrl.GetRootItem();
    if (!pParent)
        return false;
    // A match keeps its whole subtree, an item above a match keeps only the
    // way to it; each run of other siblings goes in one removal.
    SearchMarks marks;
    const bool bFound = MarkBelow(*pParent, strText, HasAsciiKeys(), marks);
    Prune(ctrl, pParent, marks);
    return bFound;
}

int UpdateHistory(QTreeCtrlEx& ctrl, const QList<const TreeItem*>& items, int nMax, bool bCheckable,
                  const std::function<void(TreeItem*)>& onAdded)
{
    TreeItem* pRoot = ctrl.GetRootItem();
    if (!pRoot)
        return -1;
    if (items.isEmpty()) {
        WBL_LOG("PinyinSearch", wbl::DPrintLog::LEVEL_ERROR, "UpdateHistory:: pChInfoVec size is 0");
        return -1;
    }
    const QList<const TreeItem*> added = items.size() > nMax ? items.mid(items.size() - nMax) : items;
    while (pRoot->childCount() > 0 && pRoot->childCount() + added.size() > nMax)
        ctrl.RemoveItem(pRoot->child(0));
    const int nFirst = pRoot->childCount();
    ctrl.BeginInsertRows(pRoot, nFirst, nFirst + added.size() - 1);
    for (const TreeItem* pSource : added) {
        auto* pItem = new TreeItem(&ctrl, pRoot);
        pItem->setData(0, QString::fromStdString(pSource->GetName()));
        pItem->SetName(pSource->GetName());
        pItem->SetId(pSource->GetId());
        pItem->SetType(pSource->GetType());
        pItem->SetStatus(pSource->GetStatus());
        pItem->SetUnitType(pSource->GetUnitType());
        pItem->SetChnlNo(pSource->GetChnlNo());
        if (bCheckable)
            pItem->SetCheckState(Qt::Unchecked);
        pRoot->appendChild(pItem);
        if (onAdded)
            onAdded(pItem);
    }
    ctrl.EndInsertRows();
    return 0;
}

}  // namespace GXM
