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

// The same readings from a given settings store.
QString ReadDefinitionsDir(TApliParams& params, bool Create);
QString ReadDocumentsDir(TApliParams& params, bool Create);

}  // namespace app
