#pragma once
// The print frame's profiles: how the forms are printed on one printer.
// The list holds the PDF profile, one profile per installed printer and the
// user's own profiles; this unit builds it, makes one current, and reads and
// writes the stored texts of a profile and of the list (lines ended by
// CR LF, as UTF-8 in upper-case hexadecimal). The frame stores the texts
// through its host.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/layout/printers/printer_classes.h"

namespace app {

struct TRProfileInfo {
  bool Hide = false;
  QString ID;  // the storage key
  TKELT2LIBPrinterClass PrinterClass = nullptr;
  QString PrinterID;
  // A profile of the PDF file or of an installed printer: it cannot be
  // edited, renamed or deleted.
  bool Simple = false;
};

// The frame's own settings a profile keeps; the defaults are those of a
// profile with nothing stored.
struct TProfileSettings {
  bool DualPageMode = false;
  bool OddFirstPrint = false;
  // Off unless stored: a blank sheet between forms only when asked for.
  bool FormulsSeparate = false;
  bool StopAllPages = false;
  bool EvenInReverseOrderPrint = false;
  int CopiesNum = 1;
  bool CopiesCollate = false;
  bool PDFAutoLaunch = false;
  bool PDFOpenFolder = true;
  // Empty: every layer is printed.
  bool LayersGiven = false;
  QStringList VisibleLayers;
};

// A profile's stored text: the settings lines, then "," and the printer's
// own settings text.
struct TProfileText {
  TProfileSettings Settings;
  QString PrinterID;        // "PID"
  QString PrinterDriverID;  // "PDID"
  bool HasLines = false;    // any settings line was stored
  QByteArray PrinterData;   // after the first ","
};

QByteArray WriteProfileText(const TProfileSettings& Settings, const QString& PrinterID,
                            const QString& PrinterDriverID, const QStringList& AllLayers,
                            const QByteArray& PrinterData);
TProfileText ReadProfileText(const QByteArray& Data);

class TPrintProfileList {
 public:
  static QString PdfProfileName() { return QStringLiteral("=> Do pliku PDF"); }
  static QString PdfProfileID() { return QStringLiteral("WPPDFPrinter"); }

  // Rebuilds the list: the PDF profile, the printers sorted by name, then
  // the stored list's own profiles. With nothing stored and nothing current
  // the default printer's profile becomes current.
  void Update(const QStringList& Printers, const QString& DefaultPrinter,
              const QByteArray& StoredList);
  int Count() const { return static_cast<int>(FProfiles.size()); }
  const QString& Name(int Index) const { return FNames.at(Index); }
  void SetName(int Index, const QString& Value) { FNames[Index] = Value; }
  TRProfileInfo& Info(int Index) { return FProfiles.at(Index); }
  int ProfileIndex() const { return FProfileIndex; }
  // False when the index is the current one or out of range.
  bool SetProfileIndex(int Value);
  QString ProfileID() const;
  // An ID that is not listed changes nothing.
  void SetProfileID(const QString& Value);
  int IndexOfName(const QString& Name) const;

  // The list text: one line per profile and "SelectID=" the current ID.
  QByteArray ListData() const;
  // Reads a list text: marks listed profiles hidden, adds the user's
  // profiles whose printer class is known, and selects "SelectID".
  void SetListData(const QByteArray& Data);

  // "Nowy%s %s" with "", "(1)", "(2)", … until the name is free.
  QString ProposeNewName(const QString& PrinterName) const;
  // A new user profile with a fresh ID, made current; its index.
  int AddUserProfile(const QString& Name, const QString& PrinterID,
                     TKELT2LIBPrinterClass PrinterClass);
  // Removes a user profile; the current one moves to its neighbour first.
  // False for a simple profile or an index out of range.
  bool DeleteProfile(int Index);

 private:
  void Add(const QString& Name, TRProfileInfo Info);
  std::vector<TRProfileInfo> FProfiles;
  QStringList FNames;
  int FProfileIndex = -1;
};

// The stored key of a form's layout under a profile.
QString FormulPrintSetupID(const QString& ProfileID, const QString& FormSymbol, bool DualPageMode);

}  // namespace app
