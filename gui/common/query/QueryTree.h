#pragma once

#include <QStringList>

namespace GXM {

class CTreeMsgTransfer;
class QDeviceTreeWnd;

// A query panel's organisation tree: channels of every camera kind with check
// boxes, those the module type lets the user see, read through the worker.
void InitQueryTree(QDeviceTreeWnd* pTree, CTreeMsgTransfer* pWorker, int nModuleType);
// The ticked channels (devices and departments left out), each once.
QStringList CheckedChannelIds(const QDeviceTreeWnd* pTree);

}  // namespace GXM
