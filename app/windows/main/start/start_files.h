#pragma once
// The optional files beside the program that dress the main window: the
// portal container with its icon, the start-page container and the logo.
// Each is read once; a missing or damaged file leaves its part out without
// a word.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace app {

class tHTAFile;

// The program's file; tests name one of their own (empty: the running
// program's).
QString MainProgramFile();
void SetMainProgramFile(const QString& path);
// The program's file name with its extension replaced by `suffix`
// ("_portal.k3v").
QString ProgramSiblingFile(const QString& suffix);
// A file in the program's folder.
QString ProgramFolderFile(const QString& name);

// Block `index` (from 0) of a container file; false when the file is
// missing or damaged or holds no such block.
bool ReadContainerBlock(const QString& file, int index, QByteArray& data);

// A page of an archive as text; empty when the archive lacks it.
QString ArchivePageText(const tHTAFile& archive, const QString& page);

// What the start-page container holds for the window.
struct TStartPageFile {
  // The first block: the archive "infoTop.hta" of the start page.
  bool InfoTop = false;
  QByteArray InfoTopImage;
  bool InfoTopHasLicence = false;
  // "KRS.htm": the fixed organisation and its two switches.
  bool HasKRS = false;
  QString KRS;
  bool Exclusive = false;
  bool NoDraw = false;
  // "INFOEx.htm": the information on the specific purpose.
  bool HasCelSzczegolowy = false;
  QString CelSzczegolowy;
  QString IndexPage;
  // The second block: the welcome archive "odAutora.hta".
  bool WelcomeArchive = false;
  qint64 WelcomeArchiveSize = 0;
};

// Reads the container; stores "infoTop.hta" and "odAutora.hta" among the
// in-memory files.
TStartPageFile ReadStartPageFile(const QString& file);
// "Okno powitalne" is offered when the welcome archive is longer than 10
// bytes.
inline bool WelcomeMenuShown(const TStartPageFile& f) {
  return f.WelcomeArchive && f.WelcomeArchiveSize > 10;
}

}  // namespace app
