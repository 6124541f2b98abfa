#pragma once

#include <gtest/gtest.h>

#include <QObject>

#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/support/LiveTestSupport.h"

namespace guitest {

// Counts the times a page's device tree is built from an organisation answer.
// A page's tree first shows the organisation the device information holds and
// builds its items again when its own answer arrives: an item taken before is
// gone. The tree takes the answer on the GUI thread, so an object made before
// the first event pass after the page's Init misses none.
class OrganisationBuilds {
public:
    explicit OrganisationBuilds(GXM::QDeviceTreeCtrl* pTree)
    {
        QObject::connect(pTree, &GXM::QDeviceTreeCtrl::sgnReCreateTree, &m_context, [this](bool bReCreate) {
            if (!bReCreate)
                ++m_nBuilds;
        });
    }
    ::testing::AssertionResult WaitForFirst() const
    {
        return live_test::WaitFor([this] { return m_nBuilds > 0; },
                                  "the tree built from its organisation answer");
    }

private:
    QObject m_context;  // the connection goes with the counter
    int m_nBuilds = 0;
};

// Every tree the tree asked its worker for has been built: what the worker
// holds reached the tree, and the tree applied it.
inline ::testing::AssertionResult TreeBuilt(GXM::QDeviceTreeCtrl* pCtrl)
{
    if (GXM::CTreeMsgTransfer* pWorker = pCtrl->GetTreeMsgTransfer())
        pWorker->WaitIdle();
    return live_test::WaitFor([pCtrl] { return pCtrl->PendingCount() == 0; }, "the tree's pending builds");
}

}  // namespace guitest
