#pragma once
// An archive of help pages: many named pages (pages, pictures, style
// sheets) in one file. The file starts with "HTA01", the pages follow back
// to back, and an index of "name=offset,size" lines closes it, its byte
// length written as six digits at the very end. An archive may itself be
// stored as the first block of the project's document container. The
// program's welcome and tips archives are containers of another kind: each
// block is a page, named by its block identifier, in the container's order.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <map>

namespace app {

class tHTAFile {
 public:
  QString FileName() const { return FFileName; }
  void SetFileName(const QString& name) { FFileName = name; }
  // Raises "Wystapił błąd odczytu tekstu pomocy." when the data is no
  // archive; nothing for no stream.
  void LoadFromStream(QIODevice* stream);
  void LoadFromStream(QIODevice& stream) { LoadFromStream(&stream); }
  // Raises "Nie odnaleziono danych <name>." for a missing file.
  void LoadFromFile(const QString& file_name);
  // The index entry of a page as a link names it (see CopyToStream).
  bool HasEntry(const QString& entry_name) const;
  // The names of the pages, in the index's order.
  QStringList EntryNames() const;
  // Writes the named page at the stream's position; a page stored as UTF-8
  // comes out in code page 1250. Raises "Nie odnaleziono danych <name>."
  // for a page the index lacks.
  void CopyToStream(QIODevice& stream, const QString& entry_name) const;
  // Appends a page in memory, unless the index has one of that name.
  void AddFromStream(QIODevice& stream, const QString& entry_name);
  void Clear();
  // The archive image holding the given pages (for whoever writes one).
  static QByteArray Build(const std::map<QString, QByteArray>& entries);

 private:
  // The index line's value for the name as a link writes it; empty when
  // none.
  QString FindEntry(const QString& entry_name, QString* normalised = nullptr) const;
  // Whether the index has a line of exactly that name (letter case aside).
  bool IndexHolds(const QString& entry_name) const;
  QString FFileName;
  QStringList HTAList;  // name=offset,size
  QByteArray HTAStream;
};

}  // namespace app
