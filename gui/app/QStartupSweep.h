#pragma once

#include <QStringList>

namespace GXM {

// The folders the program writes into: the settings and data folders, and
// the record, download and picture folders, the defaults and those the
// operator set.
QStringList ProgramWriteFolders();
// At start, once this run holds the single-instance key: removes from those
// folders the temporaries that writers killed mid-write left behind. The
// number removed.
int SweepStaleTemporaries();

}  // namespace GXM
