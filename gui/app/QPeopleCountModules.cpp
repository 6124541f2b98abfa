/*
 * Gives IPcStatPage a creator that makes a QIvsPcStatCtrl, so the page can be built through the
 * interface alone.
 */
#include "gui/app/QPeopleCountModules.h"

#include "gui/common/IPcStatPage.h"
#include "gui/modules/peoplecount/QIvsPcStatCtrl.h"

namespace GXM {

namespace {

IPcStatPage* CreatePcStatPage(QWidget* pParent)
{
    return new QIvsPcStatCtrl(pParent);
}

}  // namespace

void RegisterPeopleCountModules()
{
    IPcStatPage::SetCreator(&CreatePcStatPage);
}

}  // namespace GXM
