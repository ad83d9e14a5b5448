#pragma once
// The blocks of a form project: the header line every block begins with
// (a five-character kind, a version and "#NAME=value" fields up to "##"),
// the kinds the document window acts on, and where a project named by a
// caller is read from.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>

#include "app/framework/util/resources/resource_lookup.h"

namespace app {

// Scoped: the document's own fft_QRD names the kind of definition text.
enum class TProjectFileType { fft_Unknown, fft_INFO, fft_QRD, fft_DAF, fft_SCR, fft_HTA, fft_HTM };

// The project format version this program reads.
inline constexpr char kProjectFormatVersion[] = "V_1.0.0";

// One block header as the loader reads it from the first bytes of a block.
struct TProjectBlockHeader {
  TProjectFileType Kind = TProjectFileType::fft_Unknown;
  // The text of the first field behind the kind ("V_1.0.0").
  QString Version;
  // The "#NAME=value" fields, names as written.
  QMap<QString, QString> Fields;
  // False when the header has no "##" end mark.
  bool HasEndMark = false;
  // Offset of the content proper: just behind the first line feed (the
  // block's end when there is none).
  qsizetype ContentStart = 0;
};

// Reads the header from up to 255 bytes of the block's start.
TProjectBlockHeader ReadProjectBlockHeader(const QByteArray& block);
TProjectFileType ProjectFileTypeOf(const QString& kindText);

// -1 malformed, 0 older or equal, 1 newer than the version this program reads.
int CompareProjectVersion(const QString& version);

// Where a form project is read from. The program's own projects win over
// any file of the same name: first its resources, then its folder. A file
// elsewhere is read only for a form the program does not carry, only when
// it is a regular file, and only when the user agrees.
struct TProjectSource {
  enum Origin { None, ProgramResource, ProgramFolder, OtherFile };
  Origin From = None;
  // The path read (a file) or the resource name.
  QString Name;
  QByteArray Image;
};

// Asked before a file outside the program is read; true reads it.
using TConfirmProjectFile = std::function<bool(const QString& path)>;

// `resources` nil: the program's own; `programDir` empty: the program's
// folder. A refused or missing file gives origin None.
TProjectSource FindProjectSource(const QString& fileName, TResourceFinder resources,
                                 const QString& programDir, const TConfirmProjectFile& confirm);

}  // namespace app
