#pragma once
// The INI-style files of the accounting program Ledgora (older edition), in
// code page 1250. Ledgora writes them itself and the program only reads
// them, so a file that is not what Ledgora writes is refused whole, with
// the file and the line named, before anything is built from it. A missing
// file reads as empty sections, as Ledgora leaves files out that hold
// nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace app {

class TLedgoraIni {
 public:
  // Reads and checks the file; throws vaxo::Exception with the Polish text
  // naming the file and the line when it is damaged or cannot be read.
  explicit TLedgoraIni(const QString& FileName);
  // The same check of bytes already read; `FileName` names them in the
  // message.
  TLedgoraIni(const QByteArray& Bytes, const QString& FileName);

  const QString& FileName() const { return FFileName; }
  bool Exists() const { return FExists; }
  // The lines "name=value" of a section in file order (the letter case of
  // section names does not matter); empty when there is no such section.
  QStringList SectionLines(const QString& Section) const;
  // The names of the lines of a section, in file order.
  QStringList SectionKeys(const QString& Section) const;
  QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
  bool SectionExists(const QString& Section) const;

 private:
  void Parse(const QByteArray& Bytes);
  [[noreturn]] void Damaged(int Line, const QString& Why) const;

  QString FFileName;
  bool FExists = false;
  std::map<QString, QStringList> FSections;  // by the upper-cased name
};

// The text of a refused file: "Plik <name> jest uszkodzony (wiersz <n>): <why>."
QString LedgoraDamagedText(const QString& FileName, int Line, const QString& Why);

}  // namespace app
