/*
 * Turns a data file saved by last year's program into the starting point for this year's returns.
 * CzytajDane2017 has ReadForms2017 split the file into forms, then converts them one by one in
 * file order. Each conversion looks the form's alias and symbol up in the constant tables and adds
 * to shared results: person links, carried amounts, notices and new, mostly empty documents. The
 * settlement kind found on one form stays in force for the forms after it, and a new document is
 * linked just to documents already made, so the order of forms matters. A failed import puts the
 * earlier results back.
 */
#include "app/modules/imports/import_2017.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/last_year_library.h"
#include "app/modules/year/copy_placeholders.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {
namespace {

// Being marked noreturn, it lets callers such as the amount parsers throw in the middle of a
// function and go on as if the value were good.
[[noreturn]] void Import2017Fail(const QString& text) { throw vaxo::Exception(text.toStdString()); }

// A file beyond what last year's program wrote: its message stands as it is.
struct TImport2017Limit : vaxo::Exception {
  using vaxo::Exception::Exception;
};

// A value of a form that is not what its position holds; the file and the
// form are named where the form is converted.
struct TImport2017Value : vaxo::Exception {
  // Thrown while a single form is converted, where the file name is not known; CzytajDane2017
  // catches it and builds the full message around this text.
  TImport2017Value(std::string message, int position)
      : vaxo::Exception(std::move(message)), Position(position) {}
  // The position number that Rec.FindNum gives for the path, shown to the user after "pozycja".
  int Position;
};

// Finds the first line that begins with the number and its equals sign. The sign belongs to the
// search text so that 65 does not match a line "65535=...". The value is comma text and its first
// item is returned. A missing line and an empty value both give an empty string; Import2017HasLine
// tells them apart.
QString Import2017RawLine(const QStringList& lines, int nr) {
  const QString name = QString::number(nr) + u'=';
  for (const QString& line : lines)
    if (line.startsWith(name)) {
      const QStringList items = FromCommaText(line.mid(name.size()));
      return items.isEmpty() ? QString() : items.front();
    }
  return QString();
}

bool Import2017HasLine(const QStringList& lines, int nr) {
  const QString name = QString::number(nr) + u'=';
  for (const QString& line : lines)
    if (line.startsWith(name)) return true;
  return false;
}

// The number of an alias made of a stem and a copy number ("PITO_Z3"), in
// the range; 0 when it is not one.
int Import2017CopyNumber(const QString& alias, const QString& stem, int last) {
  if (!alias.startsWith(stem)) return 0;
  bool ok = false;
  const int n = alias.mid(stem.size()).toInt(&ok);
  // The number is written back and compared with the text, so only the plain spelling counts. With
  // stem "PITO_Z" and last 20, "PITO_Z3" gives 3, while "PITO_Z03", "PITO_Z+3" and "PITO_Z21" give
  // 0.
  return ok && n >= 1 && n <= last && QString::number(n) == alias.mid(stem.size()) ? n : 0;
}

// Decides whether an annex of the spouse hangs on the common main form (mainsOfJoint) or on the
// spouse's own one (mains).
bool Import2017Joint(TTypRozliczenia kind) { return kind == trWspolne || kind == trWspolneWdow; }

// --- identification of the main forms ---------------------------------------------

enum class TImport2017Keys { kAll, kFive, kPITOP };

// One row ties one alias to one person. An alias may have two rows, as PIT36_25 has for the
// taxpayer and the spouse; KonwertujFormularz2017 goes through them all.
struct TImport2017MainRow {
  const char* alias;
  // Put before each key: "1_" for the taxpayer's values, "2_" for the spouse's.
  const char* prefix;
  // Null in the rows with kPITOP, whose paths are written out in Import2017MainPaths.
  const char* person;  // person part of the paths
  const char* office;
  // kFive takes the identity number, tax office, surname, first name and birth date. kAll adds the
  // country and nine address fields, fifteen pairs together. kPITOP takes a fixed list of its own.
  TImport2017Keys keys;
  const char* country;  // "Kraj" or "kraj"
  bool spouseOfJoint;   // only when the return's group reads joint
  const char* address;  // in place of the person part and ".AdresOsobyFizycznej"
  int group;            // 36 / 37: which box group decides spouseOfJoint
};

// On the spouse's own form ("_M") the spouse fills the taxpayer's part, so those rows read the
// "Podatnik" paths yet store under "2_". In the rows for a common form the spouse comes from the
// "Malzonek" paths, and spouseOfJoint guards them.
const TImport2017MainRow kImport2017MainRows[] = {
    {"PIT36_25", "1_", "PIT36.PIT36PIT37.Podatnik",
     "PIT36.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll, "Kraj", false,
     nullptr, 36},
    {"PIT36_25", "2_", "PIT36.PIT36PIT37.Malzonek",
     "PIT36.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll, "Kraj", true,
     nullptr, 36},
    {"PIT36_25_M", "2_", "PIT36.PIT36PIT37.Podatnik",
     "PIT36.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll, "kraj", false,
     nullptr, 36},
    {"PIT37_24", "1_", "PIT37.PIT36PIT37.Podatnik",
     "PIT37.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll, "Kraj", false,
     nullptr, 37},
    {"PIT37_24", "2_", "PIT37.PIT36PIT37.Malzonek",
     "PIT37.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll, "Kraj", true,
     nullptr, 37},
    {"PIT37_24_M", "2_", "PIT37.PIT36PIT37.Podatnik",
     "PIT37.PIT36PIT37.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll, "kraj", false,
     nullptr, 37},
    {"P28_20", "1_", "PIT28", "PIT28.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll,
     "kraj", false, nullptr, 0},
    {"P28_20_M", "2_", "PIT28", "PIT28.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll,
     "kraj", false, nullptr, 0},
    {"PIT38_12", "1_", "PIT38", "PIT38.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll,
     "kraj", false, nullptr, 0},
    {"PIT38_12_M", "2_", "PIT38", "PIT38.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll,
     "kraj", false, nullptr, 0},
    {"PIT39_8", "1_", "PIT39", "PIT39.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll,
     "kraj", false, nullptr, 0},
    {"PIT39_8_M", "2_", "PIT39", "PIT39.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kAll,
     "kraj", false, nullptr, 0},
    {"P36L_14", "1_", "PIT36L", "PIT36L.UrzadAdresowaniaZeznRocznPIT.Tekst", TImport2017Keys::kFive,
     "kraj", false, nullptr, 0},
    {"P36L_14_M", "2_", "PIT36L", "PIT36L.UrzadAdresowaniaZeznRocznPIT.Tekst",
     TImport2017Keys::kFive, "kraj", false, nullptr, 0},
    {"PIT16A_9A", "1_", "PIT16A", "PIT16A.PIT16A_US.Tekst", TImport2017Keys::kFive, "kraj", false,
     nullptr, 0},
    {"PIT16A_9A_M", "2_", "PIT16A", "PIT16A.PIT16A_US.Tekst", TImport2017Keys::kFive, "kraj", false,
     nullptr, 0},
    {"PIT19A_8A", "1_", "PIT19A", "PIT19A.PIT19A_US.Tekst", TImport2017Keys::kAll, "kraj", false,
     "PIT19A.PIT19A_AdresWykonywFunkcjiOCharaktDuszpasterskim", 0},
    {"PIT19A_8A_M", "2_", "PIT19A", "PIT19A.PIT19A_US.Tekst", TImport2017Keys::kFive, "kraj", false,
     nullptr, 0},
    {"PITOP", "1_", nullptr, "PITOP.UrzadSkarbowy.Tekst", TImport2017Keys::kPITOP, "kraj", false,
     nullptr, 0},
    {"PITOP_MAL", "2_", nullptr, "PITOP.UrzadSkarbowy.Tekst", TImport2017Keys::kPITOP, "kraj",
     false, nullptr, 0},
};

// Key and path of each person value of a main form, in the order stored.
std::vector<std::pair<QString, QString>> Import2017MainPaths(const TImport2017MainRow& row) {
  std::vector<std::pair<QString, QString>> paths;
  const QString office = QString::fromLatin1(row.office);
  // Must return before row.person is used below, because these rows have none.
  if (row.keys == TImport2017Keys::kPITOP) {
    paths = {{"NIP_PESEL", "PITOP.DaneIdentOsFiz.IdPESELLubNIP.Tekst"},
             {"urzadskarb", office},
             {"nazwisko", "PITOP.DaneIdentOsFiz.Nazwisko.Tekst"},
             {"imie1", "PITOP.DaneIdentOsFiz.Imie.Tekst"},
             {"data_ur", "PITOP.DaneIdentOsFiz.DataUrodzenia.Data"},
             {"krs_opp", "PITOP.DaneOPP.KRSOPP.Tekst"},
             {"nazwa_opp", "PITOP.DaneOPP.NazwaOPP.Tekst"},
             {"cel_opp", "PITOP.CelSzczegolowyOPP.Tekst"}};
    return paths;
  }
  const QString person = QString::fromLatin1(row.person);
  const QString ident = person + QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.");
  // PIT19A_8A keeps its address under a branch of its own, so the row's address replaces the usual
  // one. PIT38 reads "PIT38.AdresOsobyFizycznej.Kraj.Tekst", whereas PIT19A_8A puts "Kraj.Tekst"
  // after the path given in its row.
  const QString address = row.address ? QString::fromLatin1(row.address) + u'.'
                                      : person + QStringLiteral(".AdresOsobyFizycznej.");
  paths = {{"NIP_PESEL", ident + QStringLiteral("NumerID.Tekst")}, {"urzadskarb", office}};
  // Asked twice, here and for the other address fields, because the pairs keep a fixed order in
  // which the country stands before the surname and the rest of the address after the birth date.
  if (row.keys == TImport2017Keys::kAll)
    paths.emplace_back(QString::fromLatin1(row.country), address + QStringLiteral("Kraj.Tekst"));
  paths.emplace_back("nazwisko", ident + QStringLiteral("Nazwisko.Tekst"));
  paths.emplace_back("imie1", ident + QStringLiteral("Imie.Tekst"));
  paths.emplace_back("data_ur", ident + QStringLiteral("DataUr.Data"));
  if (row.keys == TImport2017Keys::kAll) {
    const char* const fields[][2] = {
        {"woj", "Wojewodztwo"},    {"powiat", "Powiat"},     {"gmina", "Gmina"},
        {"ulica", "Ulica"},        {"nr_domu", "NrDomu"},    {"nr_lok", "NrLokalu"},
        {"miejsc", "Miejscowosc"}, {"kod_p", "KodPocztowy"}, {"poczta", "Poczta"}};
    for (const auto& f : fields)
      paths.emplace_back(QString::fromLatin1(f[0]),
                         address + QString::fromLatin1(f[1]) + QStringLiteral(".Tekst"));
  }
  return paths;
}

// --- identification on the annexes ------------------------------------------------

struct TImport2017AnnexRow {
  const char* stem;
  const char* spouseStem;
  // Bounds the copy number in Import2017CopyNumber and is also one of the two limits weighed in
  // Import2017CopyRefusal.
  int last;  // copies n = 1..last
  const char* group;
  int items;         // i = 1..items; the group number is items*(n-1)+i
  // ReplaceCopyPlaceholders puts the item number in; a base without the mark, as for PIT28A, goes
  // with a single item.
  const char* base;  // the item's part of the path, "%N" standing for i
  std::vector<std::pair<const char*, const char*>> fields;  // key, rest of the path
};

// Built on the first call and shared by reference afterwards, since the rows own vectors. Two rows
// may have the same stems: a PITB_Z form matches both the "DG" row and the "SPDG" row, and both
// are read.
const std::vector<TImport2017AnnexRow>& Import2017AnnexRows() {
  static const std::vector<TImport2017AnnexRow> rows = {
      {"PITB_Z",
       "PITB_M_Z",
       50,
       "DG",
       2,
       "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[%N]",
       {{"rodz_dzial", ".PITB_RodzajDG.Tekst"},
        {"REGON", ".PITB_REGONDG.Tekst"},
        {"miejsce_prow", ".PITB_MiejsceProwadzeniaDG.Tekst"}}},
      {"PITB_Z",
       "PITB_M_Z",
       50,
       "SPDG",
       3,
       "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[%N]",
       {{"nazwa", ".PITB_NazwaSpolki.Tekst"},
        {"nip", ".PITB_NIPSP.Tekst"},
        {"REGON", ".PITB_REGONSP.Tekst"},
        {"miejsce_prow", ".PITB_MiejsceProwadzeniaSP.Tekst"}}},
      {"PITBR_Z",
       "PITBR_M_Z",
       15,
       "JN",
       3,
       "PITBR.PITBR_DaneJednostkiNaukowej[%N]",
       {{"nazwa", ".PITBR_NazwaPelnaJednostkiNaukowej.Tekst"},
        {"kraj", ".PITBR_AdresSiedzibyJednostkiNaukowej.Kraj.Tekst"},
        {"woj", ".PITBR_AdresSiedzibyJednostkiNaukowej.Wojewodztwo.Tekst"},
        {"powiat", ".PITBR_AdresSiedzibyJednostkiNaukowej.Powiat.Tekst"},
        {"gmina", ".PITBR_AdresSiedzibyJednostkiNaukowej.Gmina.Tekst"},
        {"ulica", ".PITBR_AdresSiedzibyJednostkiNaukowej.Ulica.Tekst"},
        {"nr_domu", ".PITBR_AdresSiedzibyJednostkiNaukowej.NrDomu.Tekst"},
        {"nr_lok", ".PITBR_AdresSiedzibyJednostkiNaukowej.NrLokalu.Tekst"},
        {"miejsc", ".PITBR_AdresSiedzibyJednostkiNaukowej.Miejscowosc.Tekst"},
        {"kod_p", ".PITBR_AdresSiedzibyJednostkiNaukowej.KodPocztowy.Tekst"},
        {"poczta", ".PITBR_AdresSiedzibyJednostkiNaukowej.Poczta.Tekst"}}},
      {"PITO_Z",
       "PITO_M_Z",
       20,
       "UPR",
       6,
       "PITO.PITO_DaneIdentyfikacyjneDziecka[%N]",
       {{"PESEL", ".PITO_PESELDziecka.Tekst"},
        {"imie1", ".PITO_ImieDziecka.Tekst"},
        {"nazwisko", ".PITO_NazwiskoDziecka.Tekst"},
        {"data_ur", ".PITO_DataUrDziecka.Data"}}},
      {"PIT28A_Z",
       "PIT28A_MAL_Z",
       10,
       "DG28",
       1,
       "PIT28A",
       {{"rodz_dzial", ".PIT28A_Rodzaj.Tekst"},
        {"miejsce_prow", ".PIT28A_MiejsceProwadzenia.Tekst"}}},
      {"PIT28B_Z",
       "PIT28B_MAL_Z",
       3,
       "SPDG28",
       2,
       "PIT28B.PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[%N]",
       {{"nazwa", ".PIT28B_NazwaSpolki.Tekst"}, {"nip", ".PIT28B_NIPSP.Tekst"}}},
  };
  return rows;
}

// --- amounts carried into this year -----------------------------------------------

struct TImport2017AmountRow {
  const char* alias;
  // A pointer to member, so that the table itself says where an amount goes and the conversion
  // needs no branch for each form.
  Currency TRKwoty::*field;
  const char* path;
};

// The spouse's amount for a field can be found in two places: the "Malzonek" part of PIT36_25 or
// the "Podatnik" part of PIT36_25_M. Both rows lead to the same field ending in "_M".
const TImport2017AmountRow kImport2017AmountRows[] = {
    {"PIT36_25", &TRKwoty::P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych,
     "PIT36.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"},
    {"PIT36_25", &TRKwoty::P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych,
     "PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"},
    {"PIT36_25", &TRKwoty::P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8,
     "PIT36.PIT36PIT37.Podatnik.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"},
    {"PIT36_25", &TRKwoty::P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M,
     "PIT36.PIT36PIT37.Malzonek.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"},
    {"PIT36_25_M", &TRKwoty::P36_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M,
     "PIT36.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"},
    {"PIT36_25_M", &TRKwoty::P36_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M,
     "PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"},
    {"PIT36_25_M", &TRKwoty::P36_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M,
     "PIT36.PIT36PIT37.Podatnik.PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"},
    {"P36L_14", &TRKwoty::P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8,
     "PIT36L.PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"},
    {"P36L_14_M", &TRKwoty::P36L_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8_M,
     "PIT36L.PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8.Kwota"},
    {"PIT37_24", &TRKwoty::P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych,
     "PIT37.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"},
    {"PIT37_24", &TRKwoty::P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych,
     "PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"},
    {"PIT37_24_M", &TRKwoty::P37_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M,
     "PIT37.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"},
    {"PIT37_24_M", &TRKwoty::P37_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M,
     "PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"},
    {"P28_20", &TRKwoty::P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych,
     "PIT28.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota"},
    {"P28_20", &TRKwoty::P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych,
     "PIT28.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota"},
    {"P28_20_M", &TRKwoty::P28_WydatkiMieszkanioweDoOdliczeniaWLatachNastepnych_M,
     "PIT28.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota"},
    {"P28_20_M", &TRKwoty::P28_UlgiMieszkanioweDoOdliczeniaWLatachNastepnych_M,
     "PIT28.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota"},
};

// --- this year's forms ------------------------------------------------------------

struct TImport2017FormRow {
  // Symbol and alias must both fit for a row to apply, as several aliases share one symbol.
  const char* symbol;
  const char* alias;  // "%n": a copy number 1..last
  // Zero for an alias without "%n", where it is not looked at.
  int last;
  const char* newSymbol;
  // May hold "%n" as well: PITO_28_Z3 becomes PITOP28_Z3.
  const char* newAlias;  // nullptr: the same alias
  // A fallback, used when the unit manager gives no file name for the new symbol.
  const char* projectFile;
  // This year's aliases of the main forms the annex is attached to; empty for main forms, which
  // are attached to nothing.
  std::vector<const char*> mains;
  std::vector<const char*> mainsOfJoint;  // empty: as mains
  int group;                              // 1: the first group of rows, 2: the second
};

// Within one symbol no two rows fit the same alias, and the rows of a symbol all have the same
// group. A form therefore leads to one new document at most; keep this when adding rows.
const std::vector<TImport2017FormRow>& Import2017FormRows() {
  static const std::vector<TImport2017FormRow> rows = {
      {"PIT36_25", "PIT36_25", 0, "PIT36_26", "PIT36_26", nullptr, {}, {}, 1},
      {"PIT36_25", "PIT36_25_M", 0, "PIT36_26", "PIT36_26_M", nullptr, {}, {}, 1},
      {"PIT37_24", "PIT37_24", 0, "PIT37_25", "PIT37_25", nullptr, {}, {}, 1},
      {"PIT37_24", "PIT37_24_M", 0, "PIT37_25", "PIT37_25_M", nullptr, {}, {}, 1},
      {"P36L_14", "P36L_14", 0, "P36L_15", "P36L_15", nullptr, {}, {}, 1},
      {"P36L_14", "P36L_14_M", 0, "P36L_15", "P36L_15_M", nullptr, {}, {}, 1},
      {"PIT38_12", "PIT38_12", 0, "PIT38_13", "PIT38_13", nullptr, {}, {}, 1},
      {"PIT38_12", "PIT38_12_M", 0, "PIT38_13", "PIT38_13_M", nullptr, {}, {}, 1},
      {"PIT39_8", "PIT39_8", 0, "PIT39_9", "PIT39_9", nullptr, {}, {}, 1},
      {"PIT39_8", "PIT39_8_M", 0, "PIT39_9", "PIT39_9_M", nullptr, {}, {}, 1},
      {"P28_20", "P28_20", 0, "P28_21", "P28_21", nullptr, {}, {}, 1},
      {"P28_20", "P28_20_M", 0, "P28_21", "P28_21_M", nullptr, {}, {}, 1},
      {"PIT16A_9A", "PIT16A_9A", 0, "PIT16A_9B", "PIT16A_9B", "P16A_9B", {}, {}, 1},
      {"PIT16A_9A", "PIT16A_9A_M", 0, "PIT16A_9B", "PIT16A_9B_M", "P16A_9B", {}, {}, 1},
      {"PIT19A_8A", "PIT19A_8A", 0, "PIT19A_8B", "PIT19A_8B", "P19A_8B", {}, {}, 1},
      {"PIT19A_8A", "PIT19A_8A_M", 0, "PIT19A_8B", "PIT19A_8B_M", "P19A_8B", {}, {}, 1},
      {"PITOP_1A", "PITOP", 0, "PITOP_1B", "PITOP", nullptr, {}, {}, 1},
      {"PITOP_1A", "PITOP_MAL", 0, "PITOP_1B", "PITOP_mal", nullptr, {}, {}, 1},
      {"PITB_15", "PITB_Z%n", 50, "PITB_16", nullptr, nullptr, {"PIT36_26", "P36L_15"}, {}, 1},
      {"PITB_15",
       "PITB_M_Z%n",
       50,
       "PITB_16",
       nullptr,
       nullptr,
       {"PIT36_26_M", "P36L_15_M"},
       {"PIT36_26"},
       1},
      {"PITZ_6B", "PITZ", 0, "PITZ_7", "PITZ", nullptr, {"PIT36_26", "P36L_15"}, {}, 1},
      {"PITZ_6B",
       "PITZ_M",
       0,
       "PITZ_7",
       "PITZ_M",
       nullptr,
       {"PIT36_26_M", "P36L_15_M"},
       {"PIT36_26"},
       1},
      {"P28A_17", "PIT28A_Z%n", 10, "P28A_18", nullptr, nullptr, {"P28_21"}, {}, 2},
      {"P28A_17", "PIT28A_MAL_Z%n", 4, "P28A_18", nullptr, nullptr, {"P28_21_M"}, {}, 2},
      {"P28B_14A", "PIT28B_Z%n", 3, "P28B_15", nullptr, nullptr, {"P28_21"}, {}, 2},
      {"P28B_14A", "PIT28B_MAL_Z%n", 3, "P28B_15", nullptr, nullptr, {"P28_21_M"}, {}, 2},
      {"PITO_22A", "PITO_Z%n", 20, "PITO_23", nullptr, nullptr, {"PIT36_26", "PIT37_25"}, {}, 2},
      {"PITO_22A",
       "PITO_M_Z%n",
       20,
       "PITO_23",
       nullptr,
       nullptr,
       {"PIT36_26_M", "PIT37_25_M"},
       {"PIT36_26", "PIT37_25"},
       2},
      {"PITO_22A", "PITO_28_Z%n", 20, "PITO_23", "PITOP28_Z%n", nullptr, {"P28_21"}, {}, 2},
      {"PITO_22A",
       "PITO_28_MAL_Z%n",
       20,
       "PITO_23",
       "PITOP28_MAL_Z%n",
       nullptr,
       {"P28_21_M"},
       {},
       2},
      {"PITD_26A",
       "PITD",
       0,
       "PITD_27",
       "PITD",
       nullptr,
       {"PIT36_26", "PIT37_25", "P28_21", "PIT36_26_M", "PIT37_25_M", "P28_21_M"},
       {},
       2},
      {"PITBR_2", "PITBR_Z%n", 15, "PITBR_3", nullptr, nullptr, {"P36L_15", "PIT36_26"}, {}, 2},
      {"PITBR_2",
       "PITBR_M_Z%n",
       15,
       "PITBR_3",
       nullptr,
       nullptr,
       {"P36L_15_M", "PIT36_26_M"},
       {"PIT36_26"},
       2},
      {"PITM_7B", "PITM_Z%n", 2, "PITM_7C", nullptr, nullptr, {"PIT36_26"}, {}, 2},
      {"PITM_7B", "PITM_M_Z%n", 2, "PITM_7C", nullptr, nullptr, {"PIT36_26_M"}, {"PIT36_26"}, 2},
      {"PITZG_5C", "PITZG_Z%n", 50, "PITZG_6", nullptr, nullptr, {"PIT36_26"}, {}, 2},
      {"PITZG_5C", "PITZG36L_Z%n", 50, "PITZG_6", nullptr, nullptr, {"P36L_15"}, {}, 2},
      {"PITZG_5C", "PITZG38_Z%n", 50, "PITZG_6", nullptr, nullptr, {"PIT38_13"}, {}, 2},
      {"PITZG_5C", "PITZG_M_Z%n", 50, "PITZG_6", nullptr, nullptr, {"PIT36_26_M"}, {"PIT36_26"}, 2},
      {"PITZG_5C", "PITZG36L_M_Z%n", 50, "PITZG_6", nullptr, nullptr, {"P36L_15_M"}, {}, 2},
      {"PITZG_5C", "PITZG38_M_Z%n", 50, "PITZG_6", nullptr, nullptr, {"PIT38_13_M"}, {}, 2},
  };
  return rows;
}

// The copy number of the alias when it fits the row's pattern: 0 for a
// pattern without one, -1 when it does not fit.
int Import2017AliasFits(const TImport2017FormRow& row, const QString& alias) {
  const QString pattern = QString::fromLatin1(row.alias);
  if (!pattern.endsWith(QStringLiteral("%n"))) return alias == pattern ? 0 : -1;
  const int n = Import2017CopyNumber(alias, pattern.chopped(2), row.last);
  // Import2017CopyNumber says "no match" with 0, but here 0 means a match without a copy number,
  // so it is turned into -1. For the pattern "PITB_Z%n" with last 50, "PITB_Z7" gives 7 and
  // "PITB_Z51" gives -1.
  return n > 0 ? n : -1;
}

}  // namespace

// --- reading the file ----------------------------------------------------------------

// Last year's program never wrote more: a return of both spouses with every
// annex has a few dozen forms, a form a few thousand lines. A file beyond
// either is refused before it is converted, not after minutes of work.
constexpr int kMaxForms2017 = 200;
// Compared with all lines of a block, the symbol and alias lines included; exactly 20000 still
// passes.
constexpr int kMaxLinesPerForm2017 = 20000;

namespace {

// A numbered annex beyond the copies last year's program made of its kind
// ("PITO_Z21" of a PIT/O), or the same form twice: such a file was never
// written by it, and taken as it is it would hang hundreds of annexes on
// one return. The message, empty when the form fits.
QString Import2017CopyRefusal(const QString& shown, const TForm2017& form,
                              const QStringList& aliases) {
  // Both texts go into one arg call, which fills the places together, so a "%2" inside the file
  // name is not taken for a place to fill.
  const auto refusal = [&](const QString& what) {
    return QStringLiteral(
               u"Plik %1 zawiera %2 - takiego pliku nie zapisuje program Vaxo 2017, "
               u"plik nie zostanie zaimportowany.")
        .arg(shown, what);
  };
  // The list holds the aliases of forms already accepted. ReadForms2017 puts aliases in upper case
  // first, so this exact comparison also finds repeats that differ in case.
  if (aliases.contains(form.Alias))
    return refusal(QStringLiteral(u"więcej niż jeden formularz %1").arg(form.Alias));
  // The most copies of the kind last year's program made: its identities
  // are numbered on for as many as the forms made of them this year.
  const auto copies = [&](const QString& stem) {
    // Takes the larger limit of the two tables. For "PIT28A_MAL_Z" the annex table says 10 and the
    // form table 4, so copy 7 is accepted: its data are still read as links, although
    // Import2017AliasFits then makes no document for it.
    int last = 0;
    for (const TImport2017AnnexRow& row : Import2017AnnexRows())
      if (stem == QLatin1String(row.stem) || stem == QLatin1String(row.spouseStem))
        last = std::max(last, row.last);
    for (const TImport2017FormRow& row : Import2017FormRows())
      if (QString::fromLatin1(row.alias) == stem + QStringLiteral("%n"))
        last = std::max(last, row.last);
    return last;
  };
  for (const TImport2017FormRow& row : Import2017FormRows()) {
    const QString pattern = QString::fromLatin1(row.alias);
    if (form.Symbol != QLatin1String(row.symbol) || !pattern.endsWith(QStringLiteral("%n")))
      continue;
    const QString stem = pattern.chopped(2);
    if (!form.Alias.startsWith(stem)) continue;
    const QString number = form.Alias.mid(stem.size());
    // Only plain digits after the stem make a numbered copy. An alias such as "PITO_Z" or
    // "PITO_ZX" is left alone here, and so is one whose symbol is not in the table.
    bool digits = !number.isEmpty();
    for (const QChar c : number) digits = digits && c >= u'0' && c <= u'9';
    if (!digits) continue;
    const int last = copies(stem);
    // A number longer than four characters counts as beyond the limit without being converted, so
    // its length cannot overflow the int. "PITO_Z00001" becomes 21 against a limit of 20 and is
    // refused; "PITO_Z0" is refused by the lower bound.
    const int n = number.size() > 4 ? last + 1 : number.toInt();
    if (n < 1 || n > last)
      return refusal(QStringLiteral(u"załącznik %1, a takich załączników może być najwyżej %2")
                         .arg(form.Alias)
                         .arg(last));
  }
  return {};
}

}  // namespace

// Returns the forms in file order or throws; a partly read list never reaches the caller.
// TImport2017Limit marks a file over a limit, and other trouble comes out as a plain
// vaxo::Exception with the file name in its text.
std::vector<TForm2017> ReadForms2017(const QString& FileName) {
  // Messages show the bare file name, without its folder.
  const QString shown = QFileInfo(FileName).fileName();
  std::vector<TForm2017> forms;
  QStringList aliases;
  // Declared outside the try block so that the handler can still ask for the error code. It stays
  // null when Create throws, hence the null test there.
  std::unique_ptr<vaxo::TK3VFile> file;
  try {
    vaxo::TK3VSettings settings;
    settings.MaxFileMB = kMaxFileMB2017;
    file = vaxo::TK3VFile::Create(FileName.toStdString(), false, settings);
    file->First();
    while (!file->Eof()) {
      // Tested before the next block is loaded: once 200 forms are kept, one more block of
      // whatever kind refuses the file.
      if (forms.size() >= static_cast<std::size_t>(kMaxForms2017))
        throw TImport2017Limit(
            QStringLiteral(u"Plik %1 zawiera więcej niż %2 formularzy - tylu nie "
                           u"zapisuje program Vaxo 2017, plik nie zostanie "
                           u"zaimportowany.")
                .arg(shown)
                .arg(kMaxForms2017)
                .toStdString());
      vaxo::TStringList strings;
      // Also what moves the file on, as nothing else in the loop does; the continue statements
      // below rely on that. Err and InfoBlock are read after it because they speak of the block
      // just loaded.
      file->LoadBlock(strings);
      // A block whose check sum disagrees is still delivered: it is damage
      // all the same.
      if (file->Err() != 0) throw vaxo::Exception(file->ErrMessage(file->Err()));
      if (file->InfoBlock().IsBin) continue;  // the window's own data blocks
      if (strings.Count() > kMaxLinesPerForm2017)
        throw TImport2017Limit(
            QStringLiteral(u"Formularz w pliku %1 ma więcej niż %2 wierszy - tylu nie "
                           u"zapisuje program Vaxo 2017, plik nie zostanie "
                           u"zaimportowany.")
                .arg(shown)
                .arg(kMaxLinesPerForm2017)
                .toStdString());
      TForm2017 form;
      for (int i = 0; i < strings.Count(); ++i) {
        const QString line = QString::fromStdString(strings[i]);
        if (line.isEmpty()) continue;
        const QChar c = line.front();
        // Lines starting with a digit are the positions, "number=value", and are kept whole for
        // the later searches. From the other lines just the symbol and the alias are taken.
        if (c >= u'0' && c <= u'9') {
          form.Lines.append(line);
          continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString name = line.left(eq);
        // Names are compared without regard to case, and the values are trimmed and put in upper
        // case, because the tables are searched with exact comparisons. "Alias= pito_z3" is stored
        // as "PITO_Z3".
        if (name.compare(QLatin1String("ProjectSymbol"), Qt::CaseInsensitive) == 0)
          form.Symbol = line.mid(eq + 1).trimmed().toUpper();
        else if (name.compare(QLatin1String("alias"), Qt::CaseInsensitive) == 0)
          form.Alias = line.mid(eq + 1).trimmed().toUpper();
      }
      // For most main forms the symbol is also the taxpayer's alias, as with PIT36_25. This has to
      // happen before the check for repeated aliases below.
      if (form.Alias.isEmpty()) form.Alias = form.Symbol;
      if (strings.Count() == 0) continue;
      // The check runs before the alias is added to the list, or each form would be found to
      // repeat itself. The alias is in turn added before the form is moved away, which may leave
      // its strings empty.
      if (const QString refusal = Import2017CopyRefusal(shown, form, aliases); !refusal.isEmpty())
        throw TImport2017Limit(refusal.toStdString());
      aliases.append(form.Alias);
      forms.push_back(std::move(form));
    }
  } catch (const TImport2017Limit&) {
    // TImport2017Limit derives from vaxo::Exception, so its handler has to stand first; the next
    // one would wrap the finished message in the text about a damaged file.
    throw;
  } catch (const vaxo::Exception& e) {
    // The size limit set in the settings is reported through the error code, so it is told apart
    // here and gets its own message instead of the one about damage.
    if (file && file->Err() == vaxo::kK3VErrFileTooLarge)
      throw TImport2017Limit(
          QStringLiteral(u"Dane w pliku %1 po rozpakowaniu przekraczają %2 MB - tylu nie "
                         u"zapisuje program Vaxo 2017, plik nie zostanie zaimportowany.")
              .arg(shown)
              .arg(kMaxFileMB2017)
              .toStdString());
    Import2017Fail(QStringLiteral(u"Plik %1 jest uszkodzony lub nie jest plikiem danych programu "
                                  u"Vaxo 2017: %2")
                       .arg(shown, QString::fromStdString(e.Message())));
  }
  // A file of another program or year holds none of last year's forms.
  bool known = false;
  // One known symbol is enough, and forms with other symbols stay in the result. A file without
  // any form fails here too.
  for (const TForm2017& f : forms)
    for (const TImport2017FormRow& row : Import2017FormRows())
      if (f.Symbol == QLatin1String(row.symbol)) known = true;
  if (!known)
    Import2017Fail(
        QStringLiteral(u"Plik %1 nie zawiera formularzy programu Vaxo 2017.").arg(shown));
  return forms;
}

// Lists each path the import may look up once, in the order of the tables: persons, annexes,
// amounts. A path added to one of the tables appears here by itself.
QStringList Import2017AnalyticPaths() {
  QStringList paths;
  const auto add = [&paths](const QString& path) {
    // Repeats are common, since a taxpayer's form and the spouse's own form read the same paths.
    if (!paths.contains(path)) paths.append(path);
  };
  for (const TImport2017MainRow& row : kImport2017MainRows)
    for (const auto& [key, path] : Import2017MainPaths(row)) add(path);
  for (const TImport2017AnnexRow& row : Import2017AnnexRows())
    for (int i = 1; i <= row.items; ++i)
      for (const auto& [field, rest] : row.fields)
        add(ReplaceCopyPlaceholders(QString::fromLatin1(row.base), i) + QString::fromLatin1(rest));
  for (const TImport2017AmountRow& row : kImport2017AmountRows) add(QString::fromLatin1(row.path));
  return paths;
}

// Accepts spaces between digits and a comma or a dot for decimals. Currency holds ten-thousandths,
// so "1 234,56" becomes 12345600. "1.234,56" ends up with two dots and is rejected, as is an empty
// text; the caller skips empty values beforehand.
Currency ParseImportAmount(const QString& Text) {
  QString t = Text;
  t.remove(u' ');
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v) || std::fabs(v) > 9e14)
    Import2017Fail(QStringLiteral(u"\"%1\" nie jest poprawną kwotą.").arg(Text));
  return static_cast<Currency>(std::llround(v * 10000.0));
}

// Treats spaces and commas like ParseImportAmount but neither scales the number nor limits its
// size.
double ParseImportFloat(const QString& Text) {
  QString t = Text;
  t.remove(u' ');
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) Import2017Fail(QStringLiteral(u"\"%1\" nie jest poprawną liczbą.").arg(Text));
  return v;
}

// --- the import ----------------------------------------------------------------------

TImport2017::TImport2017() : FDocs(std::make_unique<TSetDocs>()) {}

TImport2017::~TImport2017() = default;

// Returns true with the new results in place, or false with the earlier ones kept. An empty file
// name gives false with no error text; other failures caught here leave their message in FError.
bool TImport2017::CzytajDane2017(const QString& FileName) {
  FError.clear();
  if (FileName.isEmpty()) return false;
  // Converted into a fresh result, taken over only when every form went
  // through: a failure half way leaves nothing half imported.
  auto docs = std::make_unique<TSetDocs>();
  // After the swap the member is the fresh, empty set and the local holds the old one. On success
  // the old set is freed with the local; on failure a second swap brings it back. The links and
  // notices are handled in the same way.
  std::swap(docs, FDocs);
  const TTypRozliczenia kind = FSposRozlicz;
  QStringList links;
  std::swap(links, FLinkSymbolData);
  const TRKwoty amounts = FRKwoty;
  QStringList notCarried;
  std::swap(notCarried, FNotCarried);
  // The kind assumed until a form in the file states another one.
  FSposRozlicz = trPodatnika;
  FRKwoty = TRKwoty();
  try {
    const std::vector<TForm2017> forms = ReadForms2017(FileName);
    // One load of last year's library for the whole file: each form's
    // conversion joins this use instead of loading and freeing it again.
    TLastYearLibraryUse library(2018);
    for (const TForm2017& form : forms) {
      try {
        // Each call adds to the members, so the results are complete only after the last form.
        KonwertujFormularz(form.Lines, form.Symbol, form.Alias);
      } catch (const TImport2017Value& e) {
        // Adds what the conversion did not know, the file name, to the position and the reason.
        // The new exception is caught by the outer handler, which puts it in FError.
        Import2017Fail(QStringLiteral(u"Plik %1, formularz %2, pozycja %3: %4")
                           .arg(QFileInfo(FileName).fileName(), form.Symbol)
                           .arg(e.Position)
                           .arg(QString::fromStdString(e.Message())));
      }
    }
    return true;
  } catch (const vaxo::Exception& e) {
    FError = QString::fromStdString(e.Message());
  } catch (const std::bad_alloc&) {
    // Whatever the file holds, the open returns stay and the user learns
    // which file it was.
    FError = QStringLiteral(
                 u"Plik %1 jest zbyt duży - zabrakło pamięci, plik nie zostanie "
                 u"zaimportowany.")
                 .arg(QFileInfo(FileName).fileName());
  }
  // Reached only after a failure, from either handler. The half-built results pass into the locals
  // and are destroyed on return.
  std::swap(docs, FDocs);
  FSposRozlicz = kind;
  std::swap(links, FLinkSymbolData);
  FRKwoty = amounts;
  std::swap(notCarried, FNotCarried);
  return false;
}

// Can also be called for a single form, since it holds its own use of the library. Exceptions pass
// through to the caller, and the results are added to those already there; nothing is reset or
// rolled back here.
void TImport2017::KonwertujFormularz(const QStringList& Lines, const QString& Symbol,
                                     const QString& Alias) {
  TWaitCursor busy;
  TLastYearLibraryUse library(2018);
  KonwertujFormularz2017(library.Rec(), Lines, Symbol, Alias);
}

// Empty values leave no line at all. Identity numbers under one key are gathered in a single line:
// "111" and then "222" give "1_NIP_PESEL=111;222". Under other keys each value becomes a line of
// its own, so a key may occur several times.
void TImport2017::AddLink(const QString& Key, const QString& Value) {
  if (Value.isEmpty()) return;
  if (Key.contains(QLatin1String("NIP_PESEL"))) {
    const QString name = Key + u'=';
    for (QString& line : FLinkSymbolData)
      if (line.startsWith(name)) {
        // Split into whole numbers before comparing, because a plain text search would find "11"
        // inside "111" and drop it.
        QStringList ids = line.mid(name.size()).split(u';');
        if (!ids.contains(Value)) line += u';' + Value;
        return;
      }
  }
  FLinkSymbolData.append(Key + u'=' + Value);
}

// Works in four steps: persons on annexes, settlement kind and main persons, carried amounts, new
// document. The kind has to be settled before the last step, which uses it to choose the main
// forms and fill the box. Rec must be last year's library, as the paths and position numbers
// belong to it.
void TImport2017::KonwertujFormularz2017(TVaxoUtilsGlobalRec& Rec, const QStringList& Lines,
                                         const QString& Symbol, const QString& Alias) {
  auto value = [&](const QString& path) { return LastYearFormValue(Rec, Lines, path); };

  // Persons and firms named on the annexes.
  for (const TImport2017AnnexRow& row : Import2017AnnexRows())
    for (const char* prefix : {"1_", "2_"}) {
      const QString stem = QString::fromLatin1(prefix[0] == '1' ? row.stem : row.spouseStem);
      const int n = Import2017CopyNumber(Alias, stem, row.last);
      if (n == 0) continue;
      for (int i = 1; i <= row.items; ++i) {
        const QString base = ReplaceCopyPlaceholders(QString::fromLatin1(row.base), i);
        // Numbers the items on across the copies, so that no two share a key. For PITO_Z3 and i =
        // 2 with six items a copy, 6 * 2 + 2 = 14 gives "1_UPR14_". Two digits are the least
        // width: the first item is "01", while the third item on PITB_Z50 is "150".
        const QString key =
            QString::fromLatin1(prefix) + QString::fromLatin1(row.group) +
            QStringLiteral("%1_").arg(row.items * (n - 1) + i, 2, 10, QLatin1Char('0'));
        for (const auto& [field, rest] : row.fields)
          AddLink(key + QString::fromLatin1(field), value(base + QString::fromLatin1(rest)));
      }
    }

  // The settlement kind and the persons of the main forms.
  const bool isScale = Alias == QLatin1String("PIT36_25") || Alias == QLatin1String("PIT36_25_M") ||
                       Alias == QLatin1String("PIT37_24") || Alias == QLatin1String("PIT37_24_M");
  const bool pit36 = Alias.startsWith(QLatin1String("PIT36_25"));
  QString group;
  // Stays empty for other forms, so they count as not joint further down.
  if (isScale)
    group = Import2017RawLine(Lines, pit36 ? NrPolaPIT36OpodatkowIndywidualne2017()
                                           : NrPolaPIT37OpodatkowIndywidualne2017());
  static const char* const kOtherKinds[] = {"P28_20",    "P28_20_M",    "PIT16A_9A", "PIT16A_9A_M",
                                            "PIT19A_8A", "PIT19A_8A_M", "P36L_14",   "P36L_14_M",
                                            "PIT38_12",  "PIT38_12_M",  "PIT39_8",   "PIT39_8_M",
                                            "PITOP",     "PITOP_MAL"};
  bool kindHere = isScale;
  for (const char* a : kOtherKinds) kindHere = kindHere || Alias == QLatin1String(a);
  if (kindHere) {
    // This line goes before the box group. When it is there but is no number or is out of range,
    // the kind stays as it was and the boxes are not asked.
    if (Import2017HasLine(Lines, 65535)) {
      bool ok = false;
      const int k = Import2017RawLine(Lines, 65535).trimmed().toInt(&ok);
      // The range is tested before the cast, so no number outside the enumeration gets into
      // FSposRozlicz.
      if (ok && k >= trNieznany && k <= trWspolneWdow)
        FSposRozlicz = static_cast<TTypRozliczenia>(k);
    } else if (isScale) {
      // The place of the "1" tells which box is marked: "001" is the third one and means
      // trWspolne. A text not listed here leaves the kind unchanged.
      if (group == QLatin1String("01"))
        FSposRozlicz = trPodatnika;
      else if (group == QLatin1String("001"))
        FSposRozlicz = trWspolne;
      else if (group == QLatin1String("0001"))
        FSposRozlicz = trWspolneWdow;
      else if (group == QLatin1String("00001"))
        FSposRozlicz = trSamotne;
    }
  }
  const bool groupJoint = group == QLatin1String("001") || group == QLatin1String("0001");
  for (const TImport2017MainRow& row : kImport2017MainRows) {
    if (Alias != QLatin1String(row.alias)) continue;
    if (row.spouseOfJoint && !groupJoint) continue;
    for (const auto& [key, path] : Import2017MainPaths(row))
      AddLink(QString::fromLatin1(row.prefix) + key, value(path));
  }

  // Amounts the law carries into later years.
  for (const TImport2017AmountRow& row : kImport2017AmountRows) {
    if (Alias != QLatin1String(row.alias)) continue;
    const QString text = value(QString::fromLatin1(row.path));
    if (text.isEmpty()) continue;
    Currency amount = 0;
    try {
      amount = ParseImportAmount(text);
    } catch (const vaxo::Exception& e) {
      // Wrapped again to add the position number, which the parser does not know.
      throw TImport2017Value(e.Message(), Rec.FindNum(QString::fromLatin1(row.path)));
    }
    if (amount < 0) {
      // What is left to deduct in later years is never below zero: such an
      // amount is not carried, and the user is told so.
      QString shown =
          QLocale(QLocale::Polish).toString(static_cast<double>(amount) / 10000.0, 'f', 2);
      // A notice, not an error: the amount is left out of FRKwoty and the import goes on. It is
      // divided by 10000 for display, so -125000 stands for -12.5.
      FNotCarried.append(
          QStringLiteral(u"Nie przeniesiono kwoty %1 z poz. %2 formularza %3 - kwota do "
                         u"odliczenia w latach następnych nie może być ujemna.")
              .arg(shown)
              .arg(Rec.FindNum(QString::fromLatin1(row.path)))
              .arg(Alias));
      continue;
    }
    FRKwoty.*(row.field) = amount;
    // Runs on over all forms of the file, while the field above is set from one position.
    FRKwoty.Suma += amount;
  }

  // Without NewFormul the links, the kind and the amounts are still collected; just the documents
  // are not made.
  if (!NewFormul) return;
  // This year's form mirroring last year's.
  for (int part = 1; part <= 2; ++part)
    for (const TImport2017FormRow& row : Import2017FormRows()) {
      if (row.group != part || Symbol != QLatin1String(row.symbol)) continue;
      const int n = Import2017AliasFits(row, Alias);
      if (n < 0) continue;
      // The new P36L form is made when the kind is unknown, the taxpayer's own or the spouse's
      // own. For other kinds the loop ends without a document, and the second pass has no row for
      // this symbol.
      if (Symbol == QLatin1String("P36L_14") && FSposRozlicz != trNieznany &&
          FSposRozlicz != trPodatnika && FSposRozlicz != trMalzonkow)
        break;
      auto doc = std::make_unique<TDoc>();
      const QString newSymbol = QString::fromLatin1(row.newSymbol);
      doc->SetSymbol(newSymbol);
      // The replacement changes the string in place, hence the temporary copy. A new alias without
      // "%n" comes out unchanged, so the 0 given for unnumbered forms does no harm.
      doc->SetAlias(row.newAlias ? QString(QString::fromLatin1(row.newAlias))
                                       .replace(QStringLiteral("%n"), QString::number(n))
                                 : Alias);
      QString file;
      // Both the manager and its entry for the symbol may be missing; the name then stays empty
      // and the row's own file name is tried.
      if (const TPITUnitManager* units = FormulUnitManager())
        if (const TRPITUnitManager* unit = units->GetRPIT(newSymbol)) file = unit->FileName();
      if (file.isEmpty() && row.projectFile) file = QString::fromLatin1(row.projectFile);
      doc->SetProjectFileName(file);
      // On a joint return the spouse's annex belongs to the common form: PITB_M_Z1 goes to
      // PIT36_26 then, and otherwise to PIT36_26_M or P36L_15_M. Rows without a joint list use the
      // ordinary one.
      const auto& mains =
          Import2017Joint(FSposRozlicz) && !row.mainsOfJoint.empty() ? row.mainsOfJoint : row.mains;
      // Looks at documents made from earlier forms, so an annex is attached when its main form
      // came before it. More than one can match: PITD may be attached to several main forms.
      for (int i = 0; i < FDocs->Count(); ++i) {
        TDoc* earlier = FDocs->GetDoc(i);
        for (const char* m : mains)
          if (earlier->Alias() == QLatin1String(m)) {
            // The link is kept at both ends, the annex's id in the main form and the main form's
            // id in the annex, so the two calls belong together.
            earlier->AddLDID(doc->Id());
            doc->AddMDID(earlier->Id());
          }
      }
      // Stored as a number in each new document, under the same line number from which last year's
      // kind was read.
      doc->SetTekst(65535, QString::number(static_cast<int>(FSposRozlicz)));
      const bool newPit36 = newSymbol == QLatin1String("PIT36_26");
      if (newPit36 || newSymbol == QLatin1String("PIT37_25")) {
        const TTakSet box = SettlementMethodBox(FSposRozlicz);
        // An empty set means the kind has no box to mark, and the field is then left untouched.
        if (box.any())
          doc->SetTak(
              newPit36 ? NrPolaPIT36OpodatkowIndywidualne() : NrPolaPIT37OpodatkowIndywidualne(),
              box);
      }
      // Hands the document over, after which doc is null; the linking and filling above must be
      // done by then.
      FDocs->Add(std::move(doc));
      break;
    }
}

// Turns the path into its position number in last year's library and then searches like
// Import2017RawLine: first matching line, first item of its comma text, or an empty string when
// the form has no such line.
QString LastYearFormValue(TVaxoUtilsGlobalRec& Rec, const QStringList& Lines, const QString& Path) {
  const QString name = QString::number(Rec.FindNum(Path)) + u'=';
  for (const QString& line : Lines)
    if (line.startsWith(name)) {
      const QStringList items = FromCommaText(line.mid(name.size()));
      return items.isEmpty() ? QString() : items.front();
    }
  return QString();
}

}  // namespace app
