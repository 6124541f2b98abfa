/*
 * Builds the small button bars for the favourites and history windows. The buttons are icons only,
 * made by one shared helper, and the favourites bar sorts its five into two rounded groups. A
 * click does no work here: it becomes a signal, with a button number for the favourites bar and
 * without one for the history bar, and the receiver acts on it.
 */
#include "gui/common/devicetree/QTreeBtnWnd.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"

namespace GXM {

namespace {

// @hover is a placeholder, not valid style sheet syntax: the sheet must go through
// QSkinPalette::Fill before it is set.
const char kBarSheet[] =
    "QPushButton { min-width: 20px; max-width: 20px; min-height: 20px; max-height: 20px; border: none;"
    " padding: 0px; outline: none; background: transparent; }"
    "QGroupBox { border: none; border-radius: 12px; background: @hover; }";

QPushButton* NewBarButton(QWidget* pParent, const char* pszName, const char* pszTip, const char* pszIcon)
{
    auto* pButton = new QPushButton(pParent);
    pButton->setObjectName(QLatin1String(pszName));
    // The tip's English text is the lookup key in the "QObject" context, so changing its spelling
    // here alone loses the translation.
    pButton->setToolTip(QCoreApplication::translate("QObject", pszTip));
    // A click leaves the keyboard focus where it was, for example in the tree.
    pButton->setFocusPolicy(Qt::NoFocus);
    // The icon name is a resource file without its ending: "save" becomes
    // ":/devicetree/icons/save.svg".
    QTintedIcon::Apply(pButton, QStringLiteral(":/devicetree/icons/%1.svg").arg(QLatin1String(pszIcon)),
                       QSize(16, 16));
    return pButton;
}

QGroupBox* NewGroup(QWidget* pParent, const char* pszName, int nMaxWidth, const char* pszLayout)
{
    auto* pGroup = new QGroupBox(pParent);
    pGroup->setObjectName(QLatin1String(pszName));
    pGroup->setMaximumWidth(nMaxWidth);
    pGroup->setMinimumHeight(20);
    // Constructing the layout with the group as parent installs it, which is why callers can add
    // buttons through layout().
    auto* pLayout = new QHBoxLayout(pGroup);
    pLayout->setObjectName(QLatin1String(pszLayout));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pGroup;
}

}  // namespace

// Creates the buttons group by group, connects each to its own slot and applies the style last.
QFavouriteBtnWnd::QFavouriteBtnWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QFavouriteBtnWnd"));
    resize(175, 30);
    setWindowTitle(QCoreApplication::translate("QFavouriteBtnWnd", "QFavouriteBtnWnd"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    pLayout->setSpacing(6);
    // The bar is 30 high in a tree window: room for the 20 px buttons only.
    pLayout->setContentsMargins(11, 5, 11, 5);
    // The widths are upper limits with room to spare: three 20 px buttons need 60 of 101, the two
    // of the second group 40 of 66.
    QGroupBox* pGroup1 = NewGroup(this, "m_groupBox_1", 101, "horizontalLayout");
    m_btnAddDir = NewBarButton(pGroup1, "m_btnAddDir", "New Direcrtory", "add-folder");
    m_btnAddChnl = NewBarButton(pGroup1, "m_btnAddChnl", "Add to Favourite", "add-to-favourites");
    m_btnDel = NewBarButton(pGroup1, "m_btnDel", "Delete", "delete");
    // This list sets the order on screen, which differs from the Button numbers: the new folder
    // button stands first but reports 1.
    for (QPushButton* pButton : {m_btnAddDir, m_btnAddChnl, m_btnDel})
        pGroup1->layout()->addWidget(pButton);
    QGroupBox* pGroup2 = NewGroup(this, "m_groupBox_2", 66, "horizontalLayout_2");
    m_btnRefresh = NewBarButton(pGroup2, "m_btnRefresh", "Refresh", "refresh");
    m_btnSave = NewBarButton(pGroup2, "m_btnSave", "Save", "save");
    pGroup2->layout()->addWidget(m_btnRefresh);
    pGroup2->layout()->addWidget(m_btnSave);
    pLayout->addWidget(pGroup1);
    pLayout->addWidget(pGroup2);

    connect(m_btnAddChnl, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickAddChnl);
    connect(m_btnAddDir, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickAddDir);
    connect(m_btnDel, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickDelChnl);
    connect(m_btnRefresh, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickRefresh);
    connect(m_btnSave, &QPushButton::clicked, this, &QFavouriteBtnWnd::OnClickSave);

    // The module sheet is loaded after this one; the other way round, this call would replace a
    // sheet set on the bar before it.
    setStyleSheet(QSkinPalette::Fill(QString::fromLatin1(kBarSheet)));
    LoadModuleStyleSheet(this, QStringLiteral("QTreeWnd"), objectName());
}

// Maps a number to the button whose slot reports it, so both must change together. A number
// outside 0 to 4 gives null.
QPushButton* QFavouriteBtnWnd::ButtonAt(int nButton) const
{
    switch (nButton) {
        case kAddChannel:
            return m_btnAddChnl;
        case kAddFolder:
            return m_btnAddDir;
        case kDelete:
            return m_btnDel;
        case kReload:
            return m_btnRefresh;
        case kSave:
            return m_btnSave;
        default:
            return nullptr;
    }
}

QHistoryBtnWnd::QHistoryBtnWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QHistoryBtnWnd"));
    setWindowTitle(QCoreApplication::translate("QHistoryBtnWnd", "QHistoryBtnWnd"));
    m_btnClear = NewBarButton(this, "m_btnClear", "Delete", "delete");
    // Placed by hand because this bar has no layout; its sheet therefore sets no sizes, unlike the
    // favourites one.
    m_btnClear->setGeometry(0, 0, 21, 23);
    resize(25, 25);
    // Signal to signal: the click is passed on without a slot, and its checked flag is dropped.
    connect(m_btnClear, &QPushButton::clicked, this, &QHistoryBtnWnd::sgnBtnClearClicked);
    setStyleSheet(QStringLiteral("QPushButton { border: none; outline: none; background: transparent; }"));
    LoadModuleStyleSheet(this, QStringLiteral("QTreeWnd"), objectName());
}

}  // namespace GXM
