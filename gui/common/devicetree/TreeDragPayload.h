#pragma once

#include <QByteArray>
#include <QtGlobal>

class QMimeData;

namespace GXM {

// The payload of a tree item dragged inside the program: the Latin-1 text
// "window,item", both addresses as unsigned decimals. It names objects of
// this process only, so a receiver compares the window with its own and asks
// the control whether the item is still alive before it touches it.
namespace TreeDragPayload {

constexpr char kMimeFormat[] = "QTreeWnd-Dragdrop";

QByteArray Build(quintptr nWnd, quintptr nItem);
// False for anything but two unsigned decimals joined by one comma.
bool Parse(const QByteArray& payload, quintptr& nWnd, quintptr& nItem);
// The payload of a drop's data, false without one.
bool FromMime(const QMimeData* pMime, quintptr& nWnd, quintptr& nItem);

}  // namespace TreeDragPayload

}  // namespace GXM
