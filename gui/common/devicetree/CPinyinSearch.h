#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <string>

namespace GXM {

class QTreeCtrlEx;
class TreeItem;

// The tree search: a name matches a text typed as part of the name, as the
// pinyin initials or the full spellings of its characters, or as the item's
// serial number. The spellings come from the pinyin list shipped with the
// program, read once; the lists of a name are computed once and kept.
// GUI thread; the tables are shared by every tree of the process.
class CPinyinSearch {
public:
    // Per character of a name: its initials or spellings (the character
    // itself when the list does not know it).
    using CharLists = QVector<QStringList>;

    // The program's list ("Pylist.py" in the program folder); nothing when
    // the table is already filled. False when the file cannot be read.
    static bool LoadPinyinList();
    // The same from a file: pairs of a character and its comma-separated
    // spellings (UTF-8). A character keeps the spellings of its first line.
    static bool LoadPinyinList(const QString& strPath);
    // Empties the table and the caches (tests).
    static void ResetForTest();

    static QStringList GetCharInitials(const QString& strChar);
    static QStringList GetCharSpellings(const QString& strChar);
    static CharLists GetPinyinInitials(const QString& strName);
    static CharLists GetPinyinSpellings(const QString& strName);
    // Whether consecutive characters from some position on spell the text,
    // each with the first of its forms that fits.
    static bool MatchPinyin(const CharLists& lists, const QString& strText, int nStart = 0);
    // Whether the item's name or serial number matches.
    static bool Matches(const TreeItem& item, const QString& strText);
    // The same for a name shown and a serial number.
    static bool MatchesText(const QString& strName, const std::string& strSn, const QString& strText);
    // Leaves below pParent (the top item when null) only what matches and
    // its ancestors; a match keeps its whole subtree. True when anything matched.
    static bool SearchTree(QTreeCtrlEx& ctrl, const QString& strText, TreeItem* pParent = nullptr);
};

// Appends the channels just opened to the history root of ctrl, keeping at
// most nMax entries (the oldest go first); onAdded sees each new entry (icon,
// maps). 0, or -1 without a root or items.
int UpdateHistory(QTreeCtrlEx& ctrl, const QList<const TreeItem*>& items, int nMax, bool bCheckable,
                  const std::function<void(TreeItem*)>& onAdded);

}  // namespace GXM
