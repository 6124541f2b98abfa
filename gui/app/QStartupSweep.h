#pragma once

#include <QStringList>

namespace GXM {

// The program's own folders: the settings and data folders, and the default
// record, download and picture folders (KVAClient/ in the user's Videos and
// Pictures). Not the folders the operator chose.
QStringList ProgramWriteFolders();
// At start, once this run holds the single-instance key: removes from those
// folders the temporaries that the program's whole-file writer left when it
// was killed mid-write, by the exact names it gives them. The number removed.
int SweepStaleTemporaries();

}  // namespace GXM
