#pragma once
// The list of program versions the update server offers, filtered down to
// those newer than the running program.
//
// Each line of the answer is one comma-separated record: version, address
// of the setup file, description, release date (a DOS date-time number),
// application name and, in a sixth column, the SHA-256 of the setup file in
// hexadecimal, without which the file is never accepted.
#include <QByteArray>
#include <QString>
#include <vector>

namespace app {

struct TRecordVersion {
  QString wersja;
  QString url;
  // As the server sent it: shown only through EscapedDescription.
  QString opis;
  QString data;  // "yyyy-mm-dd"
  QString AppName;
  QString sha256;  // lower-case hexadecimal, empty when not given
};

// The description as text for an HTML page (markup from the server is
// shown, never interpreted).
QString EscapedDescription(const TRecordVersion& record);

struct TFiltr {
  QString FromVersion;
  QString ToVersion;
  QString FromDate;
  QString ToDate;
  void Clear() {
    FromVersion.clear();
    ToVersion.clear();
    FromDate.clear();
    ToDate.clear();
  }
};

enum TSortType { stVersion, stDate };

class TListVersions {
 public:
  // Resets the process-wide sort type to stVersion.
  TListVersions();

  int Count() const { return static_cast<int>(FVerList.size()); }
  TRecordVersion GetItems(int index) const;
  TFiltr& Filtr() { return FFiltr; }
  // Rebuilds the records from the answer text, sorts them newest first and
  // drops those outside the filter. Throws vaxo::Exception for a date
  // column that is no valid DOS date.
  void Filtruj();

  static TSortType SortType();
  static void SetSortType(TSortType value);
  // One line per record (empty lines, as the records carry no text form).
  QString AsString() const;
  void SetAsString(const QString& text) { FMainText = text; }
  const QString& MainText() const { return FMainText; }

 private:
  QString FMainText;
  std::vector<TRecordVersion> FVerList;
  TFiltr FFiltr;
};

// Up to four numbers joined by "."; false for a part that is no number.
bool ParseVersionTextEx(const QString& text, quint16 parts[4]);
// -1, 0, 1, or -2 when either text is malformed.
int CompareVersionTextEx(const QString& a, const QString& b);

// A DOS date-time number as "yyyy-mm-dd"; throws vaxo::Exception when it is
// no valid date.
QString DosDateTimeText(qint64 value);

// The version of the running program ("a.b.c.d"), from its version
// information; empty when that cannot be read.
QString RunningProgramVersion();

// The address of the query for a product and ID on the update server.
QString VersionListQueryUrl(const QString& productId, const QString& id);

// Asks the update server (https only) for the versions of the product and
// loads the answer into the list; FromVersion becomes the running version.
// False, with the list unchanged, for any failure or an empty answer.
bool GetVersionList(const QString& productId, const QString& id, TListVersions& list,
                    const QByteArray& settingsText);

}  // namespace app
