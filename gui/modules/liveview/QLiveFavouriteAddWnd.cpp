#include "gui/modules/liveview/QLiveFavouriteAddWnd.h"

#include "gui/common/QCommon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

namespace {
const int kIdRole = Qt::UserRole + 1;
}

QLiveFavouriteAddWnd::QLiveFavouriteAddWnd(QWidget* pParent) : QDialog(pParent)
{
    setObjectName("QFavouriteAddWnd");
    setWindowTitle(tr("Add to favourites"));
    resize(320, 360);
    auto* pLayout = new QVBoxLayout(this);
    auto* pChannels = new QLabel(tr("Channels"), this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName("lstChannels");
    auto* pFolderRow = new QHBoxLayout;
    auto* pFolderLabel = new QLabel(tr("Folder"), this);
    m_pFolders = new QComboBox(this);
    m_pFolders->setObjectName("cmbFolder");
    pFolderRow->addWidget(pFolderLabel);
    pFolderRow->addWidget(m_pFolders, 1);
    auto* pButtons = new QHBoxLayout;
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName("BTN_OK");
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName("BTN_CANCEL");
    pButtons->addStretch(1);
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(pCancel);
    pLayout->addWidget(pChannels);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pFolderRow);
    pLayout->addLayout(pButtons);
    connect(m_pOk, &QPushButton::clicked, this, [this] {
        const QStringList ids = TickedChannels();
        hide();
        if (!ids.isEmpty())
            emit sgnAddFavourites(ChosenFolder(), ids);
    });
    connect(pCancel, &QPushButton::clicked, this, &QWidget::hide);
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

int QLiveFavouriteAddWnd::SetChannels(const QList<Entry>& channels)
{
    if (channels.isEmpty())
        return -1;
    m_channels = channels;
    return 0;
}

void QLiveFavouriteAddWnd::SetFolders(const QList<Entry>& folders)
{
    m_folders = folders;
}

void QLiveFavouriteAddWnd::Refresh()
{
    m_pList->clear();
    for (const Entry& channel : m_channels) {
        // Names come from the platform: shown as plain text.
        auto* pItem = new QListWidgetItem(channel.second.isEmpty() ? channel.first : channel.second, m_pList);
        pItem->setData(kIdRole, channel.first);
        pItem->setToolTip(channel.first);
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(Qt::Checked);
    }
    m_pFolders->clear();
    m_pFolders->addItem(tr("Favourite"), QStringLiteral("0"));
    for (const Entry& folder : m_folders)
        m_pFolders->addItem(folder.second, folder.first);
}

QStringList QLiveFavouriteAddWnd::TickedChannels() const
{
    QStringList ids;
    for (int i = 0; i < m_pList->count(); ++i) {
        if (m_pList->item(i)->checkState() == Qt::Checked)
            ids << m_pList->item(i)->data(kIdRole).toString();
    }
    return ids;
}

QString QLiveFavouriteAddWnd::ChosenFolder() const
{
    return m_pFolders->currentData().toString();
}

}  // namespace GXM
