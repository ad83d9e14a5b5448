#pragma once
// The folders of form definitions and of documents, read from the settings
// once and kept.
#include <QString>

namespace app {

class TApliParams;

// "Folders" / "DefinitionsDir_def", without a trailing delimiter; empty
// when it cannot be read. With Create a missing folder is made; when that
// fails the answer is empty.
QString GetDefinitionsDir(bool Create);
// Replaces the kept definitions folder (the folder of the project opened
// last, where the next project dialog starts).
void SetDefinitionsDir(const QString& folder);
// "UserFolders" / "DocumentsDir_def", or "Folders" / "DocumentsDir_def"
// when the user's is empty or the registered default; with a trailing
// delimiter, empty when it cannot be made.
QString ReadDocumentsDir(bool Create);
// ReadDocumentsDir once, kept.
QString GetDocumentsDir(bool Create);
// Forgets the kept folders (the settings changed).
void ClearFormFolders();

// The defaults of section "Folders": the documents folder is the program's
// own folder "Dokumenty Plexo" in the user's documents folder (never the
// folder the program was started from, which may be read-only or the
// program's own).
void SetFolderDefaults(TApliParams& params);
// That default documents folder, with a trailing delimiter.
QString DefaultDocumentsDir();

// The same readings from a given settings store.
QString ReadDefinitionsDir(TApliParams& params, bool Create);
QString ReadDocumentsDir(TApliParams& params, bool Create);

}  // namespace app
