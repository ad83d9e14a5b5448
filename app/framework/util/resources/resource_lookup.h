#pragma once
// Data resources (layouts, form definitions, help pages, dictionaries,
// lists) are found by a file-like name first in the program (or a given
// module) and then in the current year's calculation library. A resource may
// be stored compressed: the bytes "ziP" + 0x01, or the text "zipdeflate:",
// followed by a zlib stream.
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "shared/resource_table.h"

namespace app {

// A module's resource lookup: its exported "VaxoFindResource".
using TResourceFinder = VaxoFindResourceFunc;

// The program's own resources (nullptr in a build without them, as the
// tests are).
TResourceFinder ProgramResourceFinder();
// The calculation library's, when it is loaded.
TResourceFinder CalcLibResourceFinder();

// "xsdFiles.hta" -> "xsdFiles_hta".
QString ResourceNameOf(const QString& fileName);

// `module` is the module to search first; nullptr means the program.
bool ResourceExists(const QString& name, TResourceFinder module = nullptr);
// Writes the resource (inflated when compressed) at the stream's current
// position, without clearing or rewinding it. False when the resource is in
// neither module, is empty or its compressed data is damaged (what was
// inflated before the damage stays written).
bool LoadResourceToStream(const QString& name, QIODevice& stream, TResourceFinder module = nullptr);
// The same, decoded as text (a byte-order mark selects UTF-8 or UTF-16,
// otherwise code page 1250) into lines that replace the list's.
bool LoadResourceToStrings(const QString& name, QStringList& list,
                           TResourceFinder module = nullptr);

// The lookup with both modules given (`library` may be nullptr).
bool ResourceExistsIn(const QString& name, TResourceFinder first, TResourceFinder library);
bool LoadResourceToStreamFrom(const QString& name, QIODevice& stream, TResourceFinder first,
                              TResourceFinder library);
bool LoadResourceToStringsFrom(const QString& name, QStringList& list, TResourceFinder first,
                               TResourceFinder library);

}  // namespace app
