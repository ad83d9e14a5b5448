#pragma once
// The optional portal pages and icon that may lie beside the program: a
// container "<program>_portal.k3v" whose first block becomes the in-memory
// file "portal.hta" (the main window reads its pages from there), and an
// application icon "<program>_portal.ico".
#include <QString>

namespace app {

// `programFile` is the program's own file. Runs once at start-up, before the
// main window exists. A failure to open the container or load the icon is
// raised; errors while reading its first block and storing it are ignored.
void LoadPortalFiles(const QString& programFile);

}  // namespace app
