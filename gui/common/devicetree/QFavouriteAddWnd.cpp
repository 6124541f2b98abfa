/*
 * Builds two dialogs that work on the favourites tree: one creates a folder, the other puts picked
 * channels into a folder. Both fill a combo box by walking the tree and keep a handle for each
 * entry, which is resolved again when OK is clicked. A page gives the channel dialog its tree,
 * items and folder list before showing it, as showing fetches none of these. The channel dialog
 * owns the folder dialog and refills its own list when that one signals a new folder. Each add
 * first makes the target folder the tree's current item and then hands over the entry.
 */
#include "gui/common/devicetree/QFavouriteAddWnd.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

namespace GXM {

namespace {

// One indent a folder level in the folder lists.
const QString kIndent = QStringLiteral("  ");

QPushButton* Button(QWidget* pParent, const char* pszName, const QString& strText, int nX, int nY,
                    int nW = 80, int nH = 24)
{
    // The parent owns the button and deletes it, so the dialogs' destructors have nothing to free.
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(QString::fromLatin1(pszName));
    pButton->setGeometry(nX, nY, nW, nH);
    return pButton;
}

QLabel* Label(QWidget* pParent, const char* pszName, const QString& strText, int nX, int nY, int nW = 100)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(QString::fromLatin1(pszName));
    // Plain text keeps Qt from reading markup into a translated text.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setGeometry(nX, nY, nW, 24);
    return pLabel;
}

QSkinCombox* FolderCombo(QWidget* pParent, const char* pszName, int nX, int nY, int nW)
{
    auto* pCombo = new QSkinCombox(pParent);
    pCombo->setObjectName(QString::fromLatin1(pszName));
    pCombo->setGeometry(nX, nY, nW, 24);
    // Editable with a read-only line so the chosen entry shows without its indent.
    pCombo->setEditable(true);
    // lineEdit() is null until the box is editable, so this must follow setEditable.
    pCombo->lineEdit()->setReadOnly(true);
    return pCombo;
}

// The fixed layout is drawn for a 12 px text; a skin sheet, when there is one, replaces this.
void SetDialogFont(QWidget* pDialog)
{
    pDialog->setStyleSheet(QStringLiteral("QLabel, QPushButton, QComboBox, QLineEdit { font-size: 12px; }"));
}

}  // namespace

// Rebuilds the box and the index map together, because an entry's position is the key to its
// folder. The first entry ends up selected.
int QFavouriteFolderList::Fill(QDeviceTreeCtrl* pTree, QSkinCombox* pCombo, const QString& strIndent)
{
    if (!pTree)
        return -1;
    TreeItem* pRoot = pTree->GetRootItem();
    if (!pRoot)
        return 0;
    // Blocked so that the slots on currentIndexChanged don't run against a half-built list.
    pCombo->blockSignals(true);
    pCombo->clear();
    m_mapIndexItem.clear();
    Walk(pTree, pRoot, 0, pCombo, strIndent);
    pCombo->blockSignals(false);
    pCombo->setCurrentIndex(0);
    // QComboBox already selects the first entry added to an empty list, and that happened while
    // signals were blocked. setCurrentIndex(0) may therefore raise no signal, so the text is
    // trimmed here directly.
    ShowTrimmed(pCombo);
    return 0;
}

// Goes through the tree parent first, so the box shows folders in tree order. Items that aren't
// folders get no entry, but their children are still visited and the depth still grows. An item of
// no type ends the walk for its whole branch.
void QFavouriteFolderList::Walk(QDeviceTreeCtrl* pTree, TreeItem* pItem, int nDepth, QSkinCombox* pCombo,
                                const QString& strIndent)
{
    if (!pItem || pItem->IsTypeNone())
        return;
    const bool bRoot = TreeItem::Has(pItem->GetType(), TREE_TYPE_FAVOURITE);
    if (bRoot || TreeItem::Has(pItem->GetType(), TREE_TYPE_DIRECTORY)) {
        QString strText = bRoot ? QDeviceTreeCtrl::tr("Favourite") : QString::fromStdString(pItem->GetName());
        // The depth is the number of indents: the root at depth 0 gets none, a folder inside a
        // folder of the root is at depth 2 and gets four spaces.
        for (int i = 0; i < nDepth; ++i)
            strText.prepend(strIndent);
        pCombo->addItem(QIcon(), strText);
        // The entry just added is the last one, so its index is count() - 1: the first folder is
        // stored under 0.
        m_mapIndexItem[pCombo->count() - 1] = pTree->RefOf(pItem);
    }
    for (TreeItem* pChild : pItem->children())
        Walk(pTree, pChild, nDepth + 1, pCombo, strIndent);
}

TreeItem* QFavouriteFolderList::Folder(QDeviceTreeCtrl* pTree, int nIndex) const
{
    // An index without an entry, such as the -1 of an empty box, gives null just as a deleted
    // folder does.
    auto it = m_mapIndexItem.find(nIndex);
    return pTree && it != m_mapIndexItem.end() ? pTree->Resolve(it->second) : nullptr;
}

void QFavouriteFolderList::ShowTrimmed(QSkinCombox* pCombo)
{
    if (pCombo->lineEdit() && pCombo->currentIndex() >= 0)
        pCombo->lineEdit()->setText(pCombo->currentText().trimmed());
}

// Lays the dialog out by hand and wires its buttons; the close button and Cancel share one slot.
QFavouriteAddDirWnd::QFavouriteAddDirWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QFavouriteAddDirWnd"));
    setFixedSize(333, 162);
    SetDialogFont(this);
    setWindowTitle(tr("QFavouriteAddDirWnd"));
    // setWindowFlags hides a widget already on screen, so the flags are set here, before the first
    // show.
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    Label(this, "label_3", tr("Create Folder"), 10, 10, 200);
    m_btnClose = Button(this, "m_btnClose", QString(), 283, 2, 36, 23);
    Label(this, "label", tr("Folder Title"), 26, 46);
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(126, 46, 180, 24);
    Label(this, "label_2", tr("Create Location"), 26, 86);
    comboBox = FolderCombo(this, "comboBox", 126, 86, 180);
    m_btnOK = Button(this, "m_btnOK", tr("OK"), 90, 130);
    m_btnCancel = Button(this, "m_btnCancel", tr("Cancel"), 200, 130);
    connect(m_btnCancel, &QPushButton::clicked, this, &QFavouriteAddDirWnd::OnClickCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QFavouriteAddDirWnd::OnClickCancel);
    connect(m_btnOK, &QPushButton::clicked, this, &QFavouriteAddDirWnd::OnClickOk);
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFavouriteAddDirWnd::OnSelectChanged);
    // Comes after SetDialogFont, since a later setStyleSheet on the dialog would replace what is
    // loaded here. The object name is passed on and so has to be set by now.
    LoadModuleStyleSheet(this, QStringLiteral("QTreeWnd"), objectName());
}

QFavouriteAddDirWnd::~QFavouriteAddDirWnd() = default;

int QFavouriteAddDirWnd::SetTreeWnd(QDeviceTreeWnd* pWnd)
{
    // A null window becomes a null tree, for which the other overload returns -1.
    return SetTreeWnd(pWnd ? pWnd->TreeCtrl() : static_cast<QDeviceTreeCtrl*>(nullptr));
}

int QFavouriteAddDirWnd::SetTreeWnd(QDeviceTreeCtrl* pTree)
{
    if (!pTree)
        return -1;
    // Borrowed, not owned: the tree has to stay alive as long as the dialog may use it.
    m_pTreeWnd = pTree;
    lineEdit->clear();
    m_folders.Fill(pTree, comboBox, kIndent);
    return 0;
}

// Checks the name and the level, then adds the folder below the chosen one. A refusal is told and
// leaves the dialog open with the typed name.
void QFavouriteAddDirWnd::OnClickOk()
{
    // Resolved at the click, not when the list was filled: a folder deleted in between gives null
    // and nothing happens.
    TreeItem* pParent = m_folders.Folder(m_pTreeWnd, comboBox->currentIndex());
    if (!pParent)
        return;
    const QString strName = lineEdit->text();
    QString strRefusal = QDeviceTreeCtrl::CheckFavouriteName(strName);
    // The length refusal is recognised by its translated text, so this string must stay identical
    // to the one CheckFavouriteName returns. Otherwise a name that is too long in a folder that is
    // too deep reports the length instead of the level.
    const bool bLengthOnly = strRefusal == QDeviceTreeCtrl::tr("The max length of favourate name is 50!");
    // The level is told before the length, after the characters and the empty name.
    if ((strRefusal.isEmpty() || bLengthOnly) && pParent != m_pTreeWnd->GetRootItem() &&
        QDeviceTreeCtrl::AncestorCount(pParent) > QDeviceTreeCtrl::kMaxFolderLevels)
        strRefusal = QDeviceTreeCtrl::tr("Favourite level limits 10");
    if (!strRefusal.isEmpty()) {
        PageServicesOf(this).Tell(this, strRefusal);
        return;
    }
    // The entry names no parent folder; the current item is what marks the place, so it is set
    // before the add.
    m_pTreeWnd->SetCurrentItem(pParent);
    FavouriteEntry entry;
    entry.type = TREE_TYPE_DIRECTORY;
    entry.strName = strName.toStdString();
    m_pTreeWnd->AddToFavourite(entry);
    // Lets the channel dialog behind this one rebuild its list, which now has one more folder.
    emit sgnReGetDir();
    accept();
}

void QFavouriteAddDirWnd::OnClickCancel()
{
    reject();
}

void QFavouriteAddDirWnd::OnSelectChanged()
{
    QFavouriteFolderList::ShowTrimmed(comboBox);
}

// Also creates the folder dialog as a child, so both live and die together.
QFavouriteAddWnd::QFavouriteAddWnd(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName(QStringLiteral("QFavouriteAddWnd"));
    setFixedSize(333, 162);
    SetDialogFont(this);
    setWindowTitle(tr("Add To Favourite"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    Label(this, "label_2", tr("Add Favourite"), 10, 10, 200);
    m_btnClose = Button(this, "m_btnClose", QString(), 283, 2, 36, 23);
    Label(this, "label", tr("Add Location:"), 12, 70, 88);
    // The widths fit the 333 px dialog: the label ends at 100, the box runs from 102 to 224 and
    // the create button from 230 to 322.
    m_cmbFavourite = FolderCombo(this, "m_cmbFavourite", 102, 70, 122);
    m_btnCreateDir = Button(this, "m_btnCreateDir", tr("Create Folder"), 230, 70, 92);
    // Its place is fixed: a compact padding leaves the longer translations their room.
    m_btnCreateDir->setStyleSheet(QStringLiteral("padding: 2px 4px;"));
    m_btnOK = Button(this, "m_btnOK", tr("OK"), 80, 130);
    m_btnCancel = Button(this, "m_btnCancel", tr("Cancel"), 200, 130);
    m_pAddDirWnd = new QFavouriteAddDirWnd(this);
    connect(m_pAddDirWnd, &QFavouriteAddDirWnd::sgnReGetDir, this, &QFavouriteAddWnd::OnInsertDir);
    connect(m_btnCreateDir, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickCreateFolder);
    connect(m_btnCancel, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickCancel);
    connect(m_btnOK, &QPushButton::clicked, this, &QFavouriteAddWnd::OnClickOk);
    connect(m_cmbFavourite, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QFavouriteAddWnd::OnSelectChanged);
    LoadModuleStyleSheet(this, QStringLiteral("QTreeWnd"), objectName());
}

QFavouriteAddWnd::~QFavouriteAddWnd() = default;

int QFavouriteAddWnd::SetTreeWnd(QDeviceTreeWnd* pWnd)
{
    return SetTreeWnd(pWnd ? pWnd->TreeCtrl() : static_cast<QDeviceTreeCtrl*>(nullptr));
}

int QFavouriteAddWnd::SetTreeWnd(QDeviceTreeCtrl* pTree)
{
    if (!pTree)
        return -1;
    // Only stores the tree. The folder box keeps its old content until RefreshFolders is called.
    m_pTreeWnd = pTree;
    return 0;
}

// Copies what an entry needs and skips null items. The items are appended, so two calls before the
// dialog opens add up; OK and reject both empty the list.
int QFavouriteAddWnd::SetAddItems(const QList<TreeItem*>& items)
{
    if (isVisible())
        return -1;
    for (TreeItem* pItem : items)
        if (pItem)
            m_vecAddItems.append({pItem->GetType(), pItem->GetName(), pItem->GetId(), pItem->GetStatus()});
    return 0;
}

int QFavouriteAddWnd::RefreshFolders()
{
    return m_folders.Fill(m_pTreeWnd, m_cmbFavourite, kIndent);
}

void QFavouriteAddWnd::ShowCentred()
{
    // screenAt gives null when no screen holds the cursor; the primary screen then serves.
    QScreen* pScreen = QGuiApplication::screenAt(QCursor::pos());
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen) {
        const QRect area = pScreen->geometry();
        // The screen's own offset counts: on a 1920 x 1080 screen starting at x 1920, the 333 x
        // 162 dialog goes to x 1920 + 960 - 166 = 2714 and y 540 - 81 = 459.
        move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2);
    }
    show();
    raise();
}

void QFavouriteAddWnd::OnClickCreateFolder()
{
    if (!m_pAddDirWnd)
        return;
    // Done at every opening, so the name is empty and the folders are current. show() returns at
    // once; the outcome arrives through sgnReGetDir.
    m_pAddDirWnd->SetTreeWnd(m_pTreeWnd);
    m_pAddDirWnd->show();
}

// Adds the picked channels that the chosen folder doesn't hold yet. With ids 5, 6 and 7 picked and
// 6 already there, 5 and 7 are added and no notice appears; the notice comes only when nothing was
// added. The dialog closes in both cases.
void QFavouriteAddWnd::OnClickOk()
{
    if (m_vecAddItems.isEmpty() || m_cmbFavourite->currentIndex() < 0)
        return;
    TreeItem* pFolder = m_folders.Folder(m_pTreeWnd, m_cmbFavourite->currentIndex());
    if (!pFolder)
        return;
    const TreeItemRef folder = m_pTreeWnd->RefOf(pFolder);
    int nAdded = 0;
    for (const AddItem& add : m_vecAddItems) {
        bool bThere = false;
        // Only direct children are compared, by id, so the same channel in a subfolder doesn't
        // count as present.
        for (const TreeItem* pChild : pFolder->children())
            bThere = bThere || pChild->GetId() == add.strId;
        if (bThere)
            continue;
        // The folder may have gone with an earlier add's refusal box open.
        if (!m_pTreeWnd->Resolve(folder))
            break;
        // Set again for each item, so an add that moves the current item can't redirect the next
        // one.
        m_pTreeWnd->SetCurrentItem(pFolder);
        FavouriteEntry entry{add.type, add.strName, add.strId, add.nStatus};
        m_pTreeWnd->AddToFavourite(entry);
        ++nAdded;
    }
    // accept() doesn't pass through reject(), so the list has to be emptied here as well.
    m_vecAddItems.clear();
    if (nAdded == 0) {
        PageServicesOf(this).Notify(QObject::tr("this channel already exit in fold,add failed!"));
    }
    accept();
}

void QFavouriteAddWnd::OnClickCancel()
{
    reject();
}

void QFavouriteAddWnd::reject()
{
    m_vecAddItems.clear();
    QBmpDialog::reject();
}

void QFavouriteAddWnd::OnInsertDir()
{
    // The refill also renews the index map, since a new folder shifts the entries after it. The
    // selection returns to the first entry, not to the new folder.
    RefreshFolders();
    setFocus();
}

void QFavouriteAddWnd::OnSelectChanged()
{
    // Choosing an entry puts its indented text into the line, so it is trimmed after each change.
    QFavouriteFolderList::ShowTrimmed(m_cmbFavourite);
}

}  // namespace GXM
