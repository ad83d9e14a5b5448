#pragma once
// The taxpayers, employees and data variants of the accounting program
// Ledgora, and the data of a chosen taxpayer or employee as lines of a
// name, "=" and a value, from either edition: the older one's files under
// its data folder, the newer one's access module.
#include <QList>
#include <QString>
#include <QStringList>

#include "app/modules/imports/ledgora/ledgora_access.h"

namespace app {

// A row of a list: its identifier and the caption shown.
struct TLDQListEntry {
  QString Id;
  QString Caption;
  friend bool operator==(const TLDQListEntry&, const TLDQListEntry&) = default;
};

// What the taxpayer picker chose.
class TResultWyborPodatLubPrac {
 public:
  QString Caption;
  QString PodatPath;  // data folder + taxpayer sub-folder, with a delimiter
  QString SubFolder;  // older edition: the sub-folder; newer: the taxpayer id
  QStringList DataList;
  QString IdPrac;
  QString IdWariant;
  QString NameWariant;
  int Index1 = -1;
  int Index2 = -1;
  TLedgoraTyp LedgoraTyp = t_Nieokreslone;
  void Clear();
};

// The number a sub-folder name stands for: the four characters before its
// last four ("0012" of "DANE0012.OBS").
QString LDQEntryNumber(const QString& SubFolder);
// Whether a search text finds an entry: the number and the upper-cased
// name, without blanks, double quotes, commas, full stops, slashes and back
// quotes, must contain the upper-cased search text.
bool LDQSearchMatches(const QString& Number, const QString& Name, const QString& Search);

// Older edition. The taxpayers of "sPodat.ini" (section "nazwy") in the
// data folder, captioned "<number>. <name>", sorted by caption; with
// `DefaultWhenEmpty` an empty list is the data folder of the forms
// program. Throws vaxo::Exception for a damaged file.
QList<TLDQListEntry> LDQOldTaxpayers(const QString& DataDir, bool DefaultWhenEmpty);
// The employees of "sPra.dta" (section "nazwy") in the taxpayer's folder.
QList<TLDQListEntry> LDQOldEmployees(const QString& PodatPath);
// The data variants of "danest.dta" (section "warianty").
QList<TLDQListEntry> LDQOldVariants(const QString& PodatPath);
// The taxpayer's data of a variant ("danest.dta", section "wariant-<id>").
QStringList LDQOldTaxpayerData(const QString& PodatPath, const QString& IdWariant);
// The employee's data ("prac.dta", section "prac_<id>").
QStringList LDQOldEmployeeData(const QString& PodatPath, const QString& IdPrac);

// Newer edition. The rows "id=caption" of a list's text; with
// `SkipOffice` the row of id "1" (the office itself) is left out.
QList<TLDQListEntry> LDQParseRows(const QString& Text, bool SkipOffice);
// The most fields one row of the access module may have.
inline constexpr int kLDQMaxQueryFields = 4096;
// The fields of a query as lines (dates as "dd-MM-yyyy"); a row claiming
// more than kLDQMaxQueryFields is refused with vaxo::Exception.
QStringList LDQReadQuery(vaxo::IDataQuery* Query);
// The taxpayer's data of a variant: the main data and the data linked to
// it, then the additional data and the data linked to that for names not
// yet present. A failing call is reported and the rest still read.
QStringList LDQNewTaxpayerData(vaxo::IMainIntf* Main, int PodatnikId, int WariantId);
// The employee's data and additional data.
QStringList LDQNewEmployeeData(vaxo::IMainIntf* Main, int PodatnikId, int PracownikId);

}  // namespace app
