#pragma once
// An archive of help pages: named entries (pages, pictures, style sheets)
// in one file. Entries are the blocks of the project's block container,
// each named by its block identifier; names compare without letter case.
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
  // Raises when the data is no archive.
  void LoadFromStream(QIODevice& stream);
  void LoadFromFile(const QString& file_name);
  bool HasEntry(const QString& entry_name) const;
  // The names of the entries as stored, in the archive's order.
  const QStringList& EntryNames() const { return FNames; }
  // Appends the entry's bytes to the stream; raises for an unknown entry.
  void CopyToStream(QIODevice& stream, const QString& entry_name) const;
  // The archive image holding the given entries (for whoever writes one).
  static QByteArray Build(const std::map<QString, QByteArray>& entries);

 private:
  void Load(const QByteArray& image);
  QString FFileName;
  std::map<QString, QByteArray> FEntries;  // by lower-case name
  QStringList FNames;
};

}  // namespace app
