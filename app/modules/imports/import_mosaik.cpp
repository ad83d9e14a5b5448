/*
 * Turns up to two exports, the taxpayer's and the spouse's, into the documents of this year's
 * return set, with link values and report sentences beside them. CzytajDane reads the files whole,
 * then CzytajOsobe goes through one person's November and December forms, gathers the sums in that
 * person's TOsoba and makes the main returns and PIT/B copies. FillReturns runs last: it asks
 * about unpaid advances and writes the gathered sums. The steps share FOsoby, FDocs and
 * FSposRozlicz, which the forms themselves may change, so the taxpayer must be read before the
 * spouse. Errors travel as vaxo::Exception up to CzytajDane, which drops the partial result and
 * keeps the message.
 */
#include "app/modules/imports/import_mosaik.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <utility>

#include "app/controls/choosers/list_chooser.h"
#include "app/framework/ini/ini_file.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/imports/import_2017.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/copy_placeholders.h"
#include "shared/exception.h"

namespace app {
namespace {

// ExportList offers only exports with months of this year, and CzytajOsobe passes over forms dated
// in another one.
constexpr int kMosaikRok = 2018;
// An amount counts as present above a tenth of a grosz (units of 1/10,000).
constexpr Currency kMosaikProg = 10;

// During an import the exception ends in CzytajDane, where its text becomes FError.
[[noreturn]] void MosaikFail(const QString& text) { throw vaxo::Exception(text.toStdString()); }

// Adds two amounts and stops the import when the sum does not fit, since signed overflow would
// otherwise be undefined.
Currency MosaikAdd(Currency a, Currency b) {
  Currency sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    MosaikFail(QStringLiteral(u"Suma kwot z danych programu Fiscora/Mosaik jest poza zakresem."));
  return sum;
}

// The number of a position of this year's forms; an analytic path that
// this year's library does not know stops the import.
std::uint16_t MosaikNr(const QString& path) {
  // Zero is the library's answer for an unknown path, so it must not reach a document as a
  // position number.
  const std::uint16_t nr = GetUtilsGlobalRec().FindNum(path);
  if (nr == 0) MosaikFail(QStringLiteral(u"Nie znaleziono symbolu: ") + path);
  return nr;
}

// The same path on the spouse's side of a joint return.
QString MosaikStrona(const QString& path, bool spouseSide) {
  // The dots on both sides keep the match to a whole path segment. Names such as
  // PITB_PrzychPodatnika stay as they are, and a path without the segment, such as the common row
  // of paid advances, comes back unchanged.
  if (!spouseSide) return path;
  return QString(path).replace(QStringLiteral(".Podatnik."), QStringLiteral(".Malzonek."));
}

// Two decimals with a plain point, rounded half away from zero.
QString MosaikKwota2(Currency v) {
  // From 1/10,000 to grosze: 12350 becomes 12400 / 100 = 124, so "1.24", and 12349 gives 123.
  // Negative amounts move by -50 because integer division cuts toward zero.
  const Currency grosze = (v >= 0 ? v + 50 : v - 50) / 100;
  const Currency a = grosze < 0 ? -grosze : grosze;
  // The sign comes from the rounded value, so -49 units print as "0.00" without a minus. The
  // remainder is padded to two digits: 105 grosze give "1.05".
  return (grosze < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + u'.' +
         QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Whole złoty, rounded half away from zero.
QString MosaikKwota0(Currency v) { return QString::number((v >= 0 ? v + 5000 : v - 5000) / 10000); }

// Finds a field by its number written as plain decimal text; the first entry of that name wins.
// The pointer leads into the form's own list and must not outlive it.
const TMosaikEntry* MosaikPole(const TMosaikForm& form, int nr) {
  const QString name = QString::number(nr);
  for (const TMosaikEntry& e : form.Fields)
    if (e.Name == name) return &e;
  return nullptr;
}

// A missing field and an empty one both give empty text, so callers cannot tell them apart.
QString MosaikTekst(const TMosaikForm& form, int nr) {
  const TMosaikEntry* e = MosaikPole(form, nr);
  return e ? e->Value : QString();
}

// Reads an amount field; a missing or blank one counts as zero, while text that is no number stops
// the import.
Currency MosaikKwota(const TMosaikExport& file, const TMosaikForm& form, int nr) {
  const TMosaikEntry* e = MosaikPole(form, nr);
  if (e == nullptr || e->Value.trimmed().isEmpty()) return 0;
  // The parser's own message is dropped in favour of one that carries the line of the entry in the
  // export.
  try {
    return ParseImportAmount(e->Value);
  } catch (const vaxo::Exception&) {
  }
  file.Fail(e->Line, QStringLiteral(u"„%1” nie jest poprawną kwotą.").arg(e->Value));
}

// Same rules as MosaikKwota, but for a floating-point value, used for the partner's percentage.
double MosaikLiczba(const TMosaikExport& file, const TMosaikForm& form, int nr) {
  const TMosaikEntry* e = MosaikPole(form, nr);
  if (e == nullptr || e->Value.trimmed().isEmpty()) return 0;
  double v = 0;
  try {
    v = ParseImportFloat(e->Value);
  } catch (const vaxo::Exception&) {
    file.Fail(e->Line, QStringLiteral(u"„%1” nie jest poprawną liczbą.").arg(e->Value));
  }
  // An infinite or undefined value may parse without an exception, and it would spoil the division
  // by the share in GrupaDzialalnosci.
  if (!std::isfinite(v))
    file.Fail(e->Line, QStringLiteral(u"„%1” nie jest poprawną liczbą.").arg(e->Value));
  return v;
}

// The link keys of the identity fields of a PIT-5 and PIT-5L.
struct TMosaikLink {
  // Field number within the form, looked up through MosaikTekst.
  int nr;
  // Key without the person; DodajLinki puts "1_" or "2_" in front.
  const char* key;
};
// One table serves both form kinds, because DodajLinki does not ask which of them it was given.
constexpr TMosaikLink kMosaikLinks[] = {
    {1, "NIP_PESEL"}, {5, "urzadskarb"}, {6, "nazwisko"}, {7, "imie1"},  {8, "data_ur"},
    {9, "kraj"},      {10, "woj"},       {11, "powiat"},  {12, "gmina"}, {13, "ulica"},
    {14, "nr_domu"},  {15, "nr_lok"},    {16, "miejsc"},  {17, "kod_p"}, {18, "poczta"},
};

// A file or folder of a folder whatever the letter case of its name (the
// accounting program's files come from a system that ignores it); empty
// when none.
QString MosaikFindFile(const QString& dir, const QString& name) {
  // QDir takes an empty path for the current folder, so an empty dir is turned away explicitly.
  // That also lets calls be nested: an inner search that finds nothing makes the outer one find
  // nothing.
  const QDir folder(dir);
  if (dir.isEmpty() || !folder.exists()) return QString();
  // The exact name is preferred; the scan below matters where the file system tells letter case
  // apart, and there it takes the first entry that matches.
  if (folder.exists(name)) return folder.filePath(name);
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  return QString();
}

// A taxpayer's sub-folder as the export names it: one plain folder name,
// never a way out of the data folder.
bool MosaikSafeSubFolder(const QString& name) {
  // Empty text is refused too, which is how CzytajIdentyfikacje gives up when no code matched the
  // export.
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':') &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

// The words ReplacePersonWords turns: nominative, genitive and dative of
// taxpayer, spouse and married couple.
const char* const kMosaikSlowa[3][3] = {
    {"podatnik", "małżonek", "małżeństwo"},
    {"podatnika", "małżonka", "małżeństwa"},
    {"podatnikowi", "małżonkowi", "małżeństwu"},
};

// Letters such as ł (U+0142) and ż (U+017C) lie above 0xFF, so "małżonek" is read as one word.
// Angle brackets are not word characters, so "<u>podatnika</u>" yields "podatnika" as a word of
// its own.
bool MosaikWordChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
         u > 0xFF;
}

}  // namespace

// Gives the accounting program's data folder from the settings, or empty text when there are no
// settings or neither value is filled; ExportList answers empty text with an empty list.
QString MosaikLedgoraDataDir() {
  TApliParams* settings = GetApliParams();
  if (settings == nullptr) return QString();
  const QString section = QStringLiteral("Folders");
  QString dir = settings->GetValues(section, QStringLiteral("LDQDataDir")).toString();
  // Without a data folder of its own the program keeps its data beside it.
  if (dir.isEmpty()) dir = settings->GetValues(section, QStringLiteral("LDQDir")).toString();
  // Backslashes are turned first, so the ending test has one kind of slash to look for: "C:\LDQ"
  // becomes "C:/LDQ/". Empty text must stay empty, otherwise it would become the root folder.
  dir.replace(u'\\', u'/');
  if (!dir.isEmpty() && !dir.endsWith(u'/')) dir += u'/';
  return dir;
}

// What one person's forms added up to, held until FillReturns writes it; index 0 of FOsoby is the
// taxpayer, 1 the spouse. The document pointers do not own anything: the documents belong to
// FDocs, so both have to be reset together.
struct TImportMosaik::TOsoba {
  TDoc* DocPIT36 = nullptr;
  TDoc* DocPIT36L = nullptr;
  std::vector<TDoc*> DocPITB;  // by copy number from 1
  TDoc* DocPITO = nullptr;
  // The person's own revenue from the PIT/B sections; Zaliczki uses it to tell an advance on
  // rental alone from one on business.
  Currency SumaPrzychPITB = 0;
  // Last section used for an activity of the person's own, 1 to 2 within a copy.
  int nrSekcjiDG = 0;
  // Last section used for a partnership, 1 to 3 within a copy.
  int nrSekcjiSP = 0;
  // PIT/B copy being filled, shared by both kinds of section; 0 until the first one is needed.
  int nrPITB = 0;
  Currency DochodZwolnionyOdPodatkuArt21Ust1pkt63a = 0;
  Currency StratyZLatUbieglych = 0;
  Currency SkladkaZUS = 0;
  Currency OdliczOdDoch = 0;
  Currency OdliczMieszkOdDoch = 0;
  Currency InneUlgiOdDochodu = 0;
  Currency DodatkowaObnizkaDochod = 0;
  Currency SkladkaZdrowotna = 0;
  Currency UlgaZaWyszkolenieUczniow = 0;
  Currency InneUlgiOdPodatku = 0;
  // Advance due: added up from the forms, then replaced by the sum of the monthly advances when
  // that is not zero.
  Currency Zaliczka = 0;
  // Advance paid, taken from the export or set equal to the one due when the user confirms it was
  // paid in full.
  Currency ZaliczkaZapl = 0;
  Currency PrzychNajem = 0;
  Currency KosztyNajem = 0;
  // Only reported to the user; no position of the returns receives it.
  Currency KwotyWplywNaZwZmPodstOpod = 0;
  QString OdliczMieszkOdDoch_opis;
  QString InneUlgiOdDochodu_opis;
  QString InneUlgiOdPodatku_opis;
  // Set by the first completion, so that a second call cannot write the sums or repeat the
  // reports.
  bool Uzupelniono = false;
};

TImportMosaik::TImportMosaik() { Clear(); }

TImportMosaik::~TImportMosaik() = default;

// Puts the result back to its starting state. FError is left alone on purpose of order: CzytajDane
// stores the message before it calls this after a failure.
void TImportMosaik::Clear() {
  // Replacing the set destroys the documents that the persons' pointers and FDocPITD refer to, so
  // those are renewed below as well.
  FDocs = std::make_unique<TSetDocs>();
  FSposRozlicz = trPodatnika;
  FLinkSymbolData.clear();
  FRKwoty = TRKwoty();
  FRaport.clear();
  FKody.clear();
  FOsoby.clear();
  // Two records are made even for a single taxpayer, because the later steps index both without
  // asking.
  FOsoby.push_back(std::make_unique<TOsoba>());
  FOsoby.push_back(std::make_unique<TOsoba>());
  FDocPITD = nullptr;
}

// --- the list of exports and the archive --------------------------------------------

QStringList TImportMosaik::ExportList(const QString& LedgoraDataDir) {
  // Builds the lines offered for choosing, "path=name", sorted by file name without regard to
  // case. A missing folder gives an empty list and no error.
  QStringList list;
  if (LedgoraDataDir.isEmpty()) return list;
  const QString mosaik = MosaikFindFile(LedgoraDataDir, QStringLiteral("MOSAIK"));
  if (mosaik.isEmpty()) return list;
  const QDir exports(mosaik);
  for (const QString& name : exports.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    // Only files whose name begins with "1" and ends in ".DTA", in any letter case, are opened.
    if (!name.startsWith(u'1') || !name.endsWith(QLatin1String(".DTA"), Qt::CaseInsensitive))
      continue;
    const QString path = exports.filePath(name);
    // The try block stands inside the loop, so one unreadable file does not hide the rest.
    try {
      const TMosaikExport e = TMosaikExport::Read(path);
      if (!e.HasMonthsOfYear(kMosaikRok)) continue;
      const QString nazwa = e.Value(QStringLiteral("podatnik"), QStringLiteral("nazwa"));
      if (nazwa.isEmpty()) continue;
      QString line = path + u'=' + nazwa;
      // The tax number is shown only when the identifier has exactly two parts: "A,B" adds "
      // (nip:B)", any other shape adds nothing.
      const QStringList ident =
          e.Value(QStringLiteral("podatnik"), QStringLiteral("ident")).split(u',');
      if (ident.size() == 2) line += QStringLiteral(" (nip:") + ident[1] + u')';
      list.append(line);
    } catch (const vaxo::Exception&) {
      // A damaged export is not offered; choosing it could only fail.
    }
  }
  return list;
}

// Moves an export's text to the end of archiwum.txt in the same folder, then deletes the export.
// Having no file to archive counts as success; false means that a step failed.
bool TImportMosaik::ArchiveExportFile(const QString& Path) {
  if (Path.isEmpty() || !QFileInfo(Path).isFile()) return true;
  QFile source(Path);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = source.readAll();
  source.close();
  QFile archive(QFileInfo(Path).dir().filePath(QStringLiteral("archiwum.txt")));
  if (!archive.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const QByteArray stars(60, '*');
  // The header is converted to the ANSI code page, while the export's bytes are appended as they
  // were read, without any conversion.
  QByteArray block =
      stars + "\r\n" +
      StringToAnsi(QStringLiteral("Importowane do programu Vaxo2018 dnia: ") +
                   QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))) +
      "\r\n" + stars + "\r\n" + text;
  // Without a closing line break the next block's stars would be glued to this export's last line.
  if (!text.endsWith('\n')) block += "\r\n";
  // A short write or a failed flush must return here, because the step that follows removes the
  // only other copy.
  if (archive.write(block) != block.size() || !archive.flush()) return false;
  archive.close();
  // Only an export whose text stands in the archive is deleted.
  return QFile::remove(Path);
}

// --- the word replacement -----------------------------------------------------------

QString TImportMosaik::ReplacePersonWords(const QString& Text, int Person) {
  // Person 1 selects the spouse's words, any other value the taxpayer's. The couple's words are
  // recognised in the text but never written.
  const int column = Person == 1 ? 1 : 0;
  QString out;
  qsizetype i = 0;
  while (i < Text.size()) {
    if (!MosaikWordChar(Text[i])) {
      out += Text[i++];
      continue;
    }
    // The word is taken whole before it is compared, so a table word inside a longer one is not
    // touched.
    qsizetype end = i;
    while (end < Text.size() && MosaikWordChar(Text[end])) ++end;
    const QString word = Text.mid(i, end - i);
    const QString lower = word.toLower();
    QString replaced = word;
    for (const auto& row : kMosaikSlowa)
      for (const char* w : row)
        if (lower == QString::fromUtf8(w)) {
          // The row fixes the grammatical case and only the person changes: for the spouse
          // "podatnikowi" becomes "małżonkowi".
          QString r = QString::fromUtf8(row[column]);
          // Two leading capitals mean a word in capitals, "PODATNIKA" to "MAŁŻONKA"; one capital
          // keeps only the first, "Podatnika" to "Małżonka".
          if (word.size() >= 2 && word[0].isUpper() && word[1].isUpper())
            r = r.toUpper();
          else if (word[0].isUpper())
            r[0] = r[0].toUpper();
          replaced = r;
        }
    out += replaced;
    i = end;
  }
  return out;
}

// --- documents ----------------------------------------------------------------------

TDoc* TImportMosaik::NowyDokument(const QString& Symbol, const QString& Alias) {
  // Makes an empty document and hands it to the set; the returned pointer is only borrowed and is
  // valid until Clear replaces the set.
  auto doc = std::make_unique<TDoc>();
  doc->SetSymbol(Symbol);
  doc->SetAlias(Alias);
  // Stays empty when there is no unit manager or it knows no unit for the symbol; the document is
  // made all the same.
  QString file;
  if (const TPITUnitManager* units = FormulUnitManager())
    if (const TRPITUnitManager* unit = units->GetRPIT(Symbol)) file = unit->FileName();
  doc->SetProjectFileName(file);
  // Position 65535 carries the settlement kind as a number. It is written here with the kind known
  // so far and again for the whole set at the end of CzytajDane.
  doc->SetTekst(65535, QString::number(static_cast<int>(FSposRozlicz)));
  return FDocs->Add(std::move(doc));
}

// Marks the settlement kind on a PIT-36. A kind without a box leaves the document untouched. It
// may be called again for the same document, when a spouse's flat-rate return undoes a joint
// settlement.
void TImportMosaik::UstawGrupeRozliczenia(TDoc& Doc, TTypRozliczenia Kind) {
  const TTakSet box = SettlementMethodBox(Kind);
  if (box.any()) Doc.SetTak(NrPolaPIT36OpodatkowIndywidualne(), box);
}

// True when the user chose a joint return and neither person has a PIT-36L so far. The answer can
// change while forms are being read, so it is asked afresh at each use.
bool TImportMosaik::WspolneBezPIT36L() const {
  return Zeznania == TMosaikZeznania::kWspolne && FOsoby[0]->DocPIT36L == nullptr &&
         FOsoby[1]->DocPIT36L == nullptr;
}

// Returns the person's PIT/B of the given copy number, counted from 1, and makes it on first use.
TDoc* TImportMosaik::PITB(int p, int copy) {
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  // Copies skipped over stay null in the list until they are asked for.
  if (static_cast<int>(o.DocPITB.size()) < copy) o.DocPITB.resize(static_cast<std::size_t>(copy));
  TDoc*& doc = o.DocPITB[static_cast<std::size_t>(copy - 1)];
  if (doc != nullptr) return doc;
  const QString alias = ReplaceCopyPlaceholders(
      p == 0 ? QStringLiteral("PITB_Z%n") : QStringLiteral("PITB_M_Z%n"), copy);
  doc = NowyDokument(QStringLiteral("PITB_16"), alias);
  // A spouse's PIT/B hangs on the taxpayer's PIT-36 in a joint return and on the spouse's own
  // returns otherwise.
  QStringList mains;
  if (p == 0)
    mains = {QStringLiteral("PIT36_26"), QStringLiteral("P36L_15")};
  else if (WspolneBezPIT36L())
    mains = {QStringLiteral("PIT36_26")};
  else
    mains = {QStringLiteral("PIT36_26_M"), QStringLiteral("P36L_15_M")};
  // Only main returns already in the set are linked, each in both directions. KonwertujFormularz
  // therefore makes the return before it calls Figury.
  for (int i = 0; i < FDocs->Count(); ++i) {
    TDoc* main = FDocs->GetDoc(i);
    if (main != doc && mains.contains(main->Alias())) {
      main->AddLDID(doc->Id());
      doc->AddMDID(main->Id());
    }
  }
  return doc;
}

// Gives the person's PIT/O, made on first use; in a joint return both persons get the taxpayer's
// one.
TDoc* TImportMosaik::PITO(int p) {
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  if (p == 1 && WspolneBezPIT36L()) return PITO(0);  // the spouse's column of it
  if (o.DocPITO != nullptr) return o.DocPITO;
  o.DocPITO =
      NowyDokument(QStringLiteral("PITO_23"),
                   ReplaceCopyPlaceholders(
                       p == 0 ? QStringLiteral("PITO_Z%n") : QStringLiteral("PITO_M_Z%n"), 1));
  // PIT/O is linked to a PIT-36 alone; unlike PIT/B it is not attached to a PIT-36L.
  const QString main = p == 0 ? QStringLiteral("PIT36_26") : QStringLiteral("PIT36_26_M");
  for (int i = 0; i < FDocs->Count(); ++i) {
    TDoc* d = FDocs->GetDoc(i);
    if (d->Alias() == main) {
      d->AddLDID(o.DocPITO->Id());
      o.DocPITO->AddMDID(d->Id());
    }
  }
  return o.DocPITO;
}

// Both persons share this one PIT/D, linked to whichever PIT-36 documents exist when it is first
// needed. UzupelnijPIT36 is the caller, by which time the forms have been read.
TDoc* TImportMosaik::PITD() {
  if (FDocPITD != nullptr) return FDocPITD;
  FDocPITD = NowyDokument(QStringLiteral("PITD_27"), QStringLiteral("PITD"));
  for (int i = 0; i < FDocs->Count(); ++i) {
    TDoc* d = FDocs->GetDoc(i);
    if (d->Alias() == QLatin1String("PIT36_26") || d->Alias() == QLatin1String("PIT36_26_M")) {
      d->AddLDID(FDocPITD->Id());
      FDocPITD->AddMDID(d->Id());
    }
  }
  return FDocPITD;
}

// --- reading ------------------------------------------------------------------------

bool TImportMosaik::CzytajDane() {
  // Runs the whole import. True leaves the result in the object; false leaves it empty with the
  // reason in FError.
  FError.clear();
  Clear();
  // The user's choice is only the starting value; a PIT-5L found later may turn joint or
  // single-parent settlement into another kind.
  switch (Zeznania) {
    case TMosaikZeznania::kWspolne:
      FSposRozlicz = trWspolne;
      break;
    case TMosaikZeznania::kOsobne:
      FSposRozlicz = trMalzonkow;
      break;
    case TMosaikZeznania::kSamotne:
      FSposRozlicz = trSamotne;
      break;
    default:
      FSposRozlicz = trPodatnika;
      break;
  }
  try {
    // Both exports are read whole first: a damaged one stops the import
    // before anything is made.
    std::vector<TMosaikExport> files;
    for (int p = 0; p < 2; ++p) {
      if (p == 1 && Zeznania != TMosaikZeznania::kWspolne && Zeznania != TMosaikZeznania::kOsobne)
        break;
      std::optional<TMosaikExport> file = TworzIniFile(p);
      // Leaving the loop, rather than skipping on, keeps a file's index equal to the person's
      // number: without a taxpayer's export the spouse's is not read.
      if (!file) break;
      files.push_back(std::move(*file));
    }
    // This list ties sub-folders to taxpayers and is optional. It has to be loaded before the
    // persons are read, since CzytajIdentyfikacje searches it.
    const QString podat = MosaikFindFile(LedgoraDataDir, QStringLiteral("sPodat.ini"));
    if (!podat.isEmpty()) {
      TIniFile ini(podat);
      ini.ReadSectionValues(QStringLiteral("kody"), FKody);
    }
    // The order matters: the spouse's forms look at the taxpayer's PIT-36 and may have to change
    // its settlement box.
    for (std::size_t p = 0; p < files.size(); ++p) CzytajOsobe(files[p], static_cast<int>(p));
    FillReturns();
    // Every form says the settlement kind the import ended with: a spouse's
    // PIT-36L turns joint returns into separate ones after the taxpayer's
    // PIT-36 was made.
    for (int i = 0; i < FDocs->Count(); ++i)
      FDocs->GetDoc(i)->SetTekst(65535, QString::number(static_cast<int>(FSposRozlicz)));
    return true;
  } catch (const vaxo::Exception& e) {
    FError = QString::fromStdString(e.Message());
  }
  // A failure can come after some documents were made, so the half-built set is thrown away.
  Clear();
  return false;
}

// No file name means that the person has no export, which is no error, whereas an unreadable file
// throws out of Read.
std::optional<TMosaikExport> TImportMosaik::TworzIniFile(int p) {
  const QString& name = FileName[p == 1 ? 1 : 0];
  if (name.isEmpty()) return std::nullopt;
  return TMosaikExport::Read(name);
}

// Takes over one person's export: identity first, then the forms, then the monthly advances, which
// need the returns that the forms have made.
void TImportMosaik::CzytajOsobe(const TMosaikExport& File, int p) {
  CzytajIdentyfikacje(File, p);
  for (const TMosaikForm& form : File.Forms()) {
    // The date is day, month and year without separators: in "01122018" characters 4 to 7 give
    // 2018 and the start "0112" means 1 December.
    if (form.Date.size() != 8 || form.Date.mid(4, 4).toInt() != kMosaikRok) continue;
    QString alias;
    const bool listopad = form.Date.startsWith(QLatin1String("0111"));
    const bool grudzien = form.Date.startsWith(QLatin1String("0112"));
    if (!listopad && !grudzien) continue;
    // The alias joins form kind, month and person, for example "PIT5L_3_grudzien_mal", and
    // KonwertujFormularz chooses its branch by it.
    if (form.Symbol == QLatin1String("PIT5_15") || form.Symbol == QLatin1String("PIT5L_3"))
      alias = form.Symbol + (listopad ? QStringLiteral("_listopad") : QStringLiteral("_grudzien"));
    else
      continue;
    if (p == 1) alias += QStringLiteral("_mal");
    KonwertujFormularz(File, form, alias, p);
  }
  CzytajZaliczki(File, p);
}

// Looks up the person's PESEL in the accounting program's own data. Whatever is missing on the way
// ends the search quietly, and the import goes on without the number.
void TImportMosaik::CzytajIdentyfikacje(const TMosaikExport& File, int p) {
  const QString ident = File.Value(QStringLiteral("podatnik"), QStringLiteral("ident"));
  QString sub;
  if (!ident.isEmpty()) {
    // Each line reads "sub-folder=identifier", so the search goes by the right side and takes the
    // left one.
    for (const QString& line : FKody) {
      const qsizetype eq = line.indexOf(u'=');
      if (eq < 0) continue;
      if (line.mid(eq + 1).compare(ident, Qt::CaseInsensitive) == 0) {
        sub = line.left(eq);
        break;
      }
    }
  } else {
    sub = File.Value(QStringLiteral("podatnik"), QStringLiteral("subfolder"));
  }
  if (!MosaikSafeSubFolder(sub)) return;
  const QString danest =
      MosaikFindFile(MosaikFindFile(LedgoraDataDir, sub), QStringLiteral("DANEST.DTA"));
  if (danest.isEmpty()) return;
  TIniFile ini(danest);
  QStringList warianty;
  ini.ReadSectionValues(QStringLiteral("warianty"), warianty);
  QString wariant = QStringLiteral("1");
  // A question is asked only when there is a choice to make; otherwise variant "1" is read.
  // Closing the list without a choice leaves the PESEL out.
  if (warianty.size() >= 2) {
    const int chosen =
        SelectFromList(p == 0 ? QStringLiteral(u"Wybierz \"wariant\" danych podatnika")
                              : QStringLiteral(u"Wybierz \"wariant\" danych małżonka"),
                       &warianty);
    if (chosen < 0 || chosen >= warianty.size()) return;
    wariant = warianty[chosen].left(warianty[chosen].indexOf(u'='));
  }
  const QString pesel =
      ini.ReadString(QStringLiteral("wariant-") + wariant, QStringLiteral("pesel"), QString());
  // The person is counted from 1 in the key: "1_pesel=" for the taxpayer, "2_pesel=" for the
  // spouse.
  if (!pesel.isEmpty())
    FLinkSymbolData.append(QString::number(p + 1) + QStringLiteral("_pesel=") + pesel);
}

// Writes the advances and interest of the twelve months to the person's return and settles the
// advance due and paid. It runs after the forms, because it replaces the figure they added up.
void TImportMosaik::CzytajZaliczki(const TMosaikExport& File, int p) {
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  // The last form in the export decides between PIT-36 and PIT-36L, whatever its month.
  const QString last = File.Forms().empty() ? QString() : File.Forms().back().Symbol;
  TDoc* doc = nullptr;
  bool spouseSide = false;
  const bool pit36 = last == QLatin1String("PIT5_15");
  if (pit36) {
    if (p == 0) {
      doc = o.DocPIT36;
    } else if (FSposRozlicz == trWspolne) {
      // In a joint settlement the spouse has no PIT-36, so the months go to the spouse's side of
      // the taxpayer's.
      doc = FOsoby[0]->DocPIT36;
      spouseSide = true;
    } else {
      doc = o.DocPIT36;
    }
  } else if (last == QLatin1String("PIT5L_3")) {
    doc = o.DocPIT36L;
  }
  Currency suma = 0;
  // Without a matching return the monthly rows are skipped, yet the paid advance is still taken
  // over below.
  if (doc != nullptr) {
    const QString m = spouseSide ? QStringLiteral("Malzonek") : QStringLiteral("Podatnik");
    const bool defaultNZ = DocDefaultNZ();
    if (File.Section(QStringLiteral("ZALICZKI")) != nullptr) {
      for (int month = 1; month <= 12; ++month) {
        const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        const QString path = pit36 ? QStringLiteral("PIT36.PIT36PIT37.") + m +
                                         QStringLiteral(".PIT36_NaleznZalArt44Ust1M") + mm +
                                         QStringLiteral(".Kwota")
                                   : QStringLiteral("PIT36L.PIT36L_NaleznZalArt44Ust1Pkt1M") + mm +
                                         QStringLiteral(".Kwota");
        // The month's number is padded to two digits in the path, so March is looked up as "M03"
        // on a PIT-36.
        const Currency amount = File.MonthAmount(QStringLiteral("ZALICZKI"), month);
        // A month without an advance is written as zero.
        doc->NZ = false;
        doc->SetKwota(MosaikNr(path), amount);
        doc->NZ = defaultNZ;
        suma = MosaikAdd(suma, amount);
      }
    }
    if (File.Section(QStringLiteral("ODSETKI")) != nullptr) {
      // This year's library names the interest of each month of the PIT-36
      // after its article; each month is looked up rather than counted on
      // from January's number.
      for (int month = 1; month <= 12; ++month) {
        const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        const QString path =
            pit36 ? QStringLiteral("PIT36.PIT36PIT37.") + m +
                        QStringLiteral(".PIT36_OdsetkiArt22eUst1Pkt4IUst2M") + mm +
                        QStringLiteral(".Kwota")
                  : QStringLiteral("PIT36L.PIT36L_Odsetki") + mm + QStringLiteral(".Kwota");
        doc->NZ = true;
        doc->SetKwota(MosaikNr(path), File.MonthAmount(QStringLiteral("ODSETKI"), month));
        doc->NZ = defaultNZ;
      }
    }
    if (pit36)
      doc->SetTekst(MosaikNr(QStringLiteral("PIT36.PIT36PIT37.") + m +
                             QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")),
                    File.Value(QStringLiteral("DaneIdent"), QStringLiteral("PESEL")));
  }
  // The monthly sum takes precedence over the total from the November and December forms; a sum of
  // zero leaves that total in place.
  if (suma != 0) o.Zaliczka = suma;
  o.ZaliczkaZapl = File.AdvancesPaid();
}

// --- one form -----------------------------------------------------------------------

void TImportMosaik::KonwertujFormularz(const TMosaikExport& File, const TMosaikForm& Form,
                                       const QString& Alias, int p) {
  // Handles one form by its alias: November gives only an advance, December makes or finds the
  // main return and then takes over the figures.
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  TOsoba& podatnik = *FOsoby[0];
  TOsoba& malzonek = *FOsoby[1];
  const bool pit5 = Form.Symbol == QLatin1String("PIT5_15");
  // The advance is added and not assigned, since the December form adds its own to the same sum.
  // Returning here keeps November's other fields out of the totals.
  if (Alias.contains(QLatin1String("_listopad"))) {
    o.Zaliczka = MosaikAdd(o.Zaliczka, MosaikKwota(File, Form, pit5 ? 53 : 32));
    return;
  }
  if (Alias == QLatin1String("PIT5_15_grudzien")) {
    if (podatnik.DocPIT36 == nullptr)
      podatnik.DocPIT36 = NowyDokument(QStringLiteral("PIT36_26"), QStringLiteral("PIT36_26"));
    if (malzonek.DocPIT36L != nullptr) {
      UstawGrupeRozliczenia(*podatnik.DocPIT36, trPodatnika);
      if (FSposRozlicz == trWspolne) FSposRozlicz = trMalzonkow;
    } else {
      // The box follows the settlement known at this moment; a PIT-5L of the spouse, read later,
      // sets it back to individual.
      UstawGrupeRozliczenia(*podatnik.DocPIT36, FSposRozlicz);
    }
  } else if (Alias == QLatin1String("PIT5_15_grudzien_mal")) {
    // The spouse gets a PIT-36 only when settling separately. In a joint return no document is
    // made here, and the figures wait in the spouse's record for FillReturns.
    if (FSposRozlicz == trMalzonkow && malzonek.DocPIT36 == nullptr)
      malzonek.DocPIT36 = NowyDokument(QStringLiteral("PIT36_26"), QStringLiteral("PIT36_26_M"));
    if (malzonek.DocPIT36 != nullptr) UstawGrupeRozliczenia(*malzonek.DocPIT36, trPodatnika);
  } else if (Alias == QLatin1String("PIT5L_3_grudzien") ||
             Alias == QLatin1String("PIT5L_3_grudzien_mal")) {
    if (o.DocPIT36L == nullptr)
      o.DocPIT36L = NowyDokument(QStringLiteral("P36L_15"),
                                 p == 0 ? QStringLiteral("P36L_15") : QStringLiteral("P36L_15_M"));
    // A flat-rate return is never joint nor a single parent's.
    if (FSposRozlicz == trWspolne) FSposRozlicz = trMalzonkow;
    if (FSposRozlicz == trSamotne) FSposRozlicz = trPodatnika;
    // The taxpayer's PIT-36 was marked before the spouse's form was seen and may still say joint.
    if (p == 1 && podatnik.DocPIT36 != nullptr)
      UstawGrupeRozliczenia(*podatnik.DocPIT36, trPodatnika);
  } else {
    return;
  }
  // Must follow the creation of the return, because a PIT/B made inside links itself only to
  // returns that already exist.
  Figury(File, Form, pit5, p);
  DodajLinki(Form, p);
}

// Adds "person_key=value" lines for the filled identity fields; empty ones are left out, so they
// give no line at all.
void TImportMosaik::DodajLinki(const TMosaikForm& Form, int p) {
  const QString prefix = QString::number(p + 1) + u'_';
  for (const TMosaikLink& link : kMosaikLinks) {
    const QString value = MosaikTekst(Form, link.nr);
    if (!value.isEmpty())
      FLinkSymbolData.append(prefix + QString::fromLatin1(link.key) + u'=' + value);
  }
}

// Adds the form's fields to the person's sums; the field numbers differ between PIT-5 and PIT-5L,
// hence the two lists.
void TImportMosaik::Figury(const TMosaikExport& File, const TMosaikForm& Form, bool pit5, int p) {
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  const auto add = [&](Currency& figure, int nr) {
    figure = MosaikAdd(figure, MosaikKwota(File, Form, nr));
  };
  if (pit5) {
    // First field of each of the four activity blocks; GrupaDzialalnosci reads the others as
    // offsets from it.
    for (const int b : {64, 73, 82, 91}) GrupaDzialalnosci(File, Form, b, p);
    // Rental blocks: revenue stands in fields 135 and 142, costs in 136 and 143.
    for (const int b : {132, 139}) {
      add(o.PrzychNajem, b + 3);
      add(o.KosztyNajem, b + 4);
    }
    add(o.DochodZwolnionyOdPodatkuArt21Ust1pkt63a, 31);
    add(o.StratyZLatUbieglych, 32);
    add(o.SkladkaZUS, 34);
    add(o.OdliczOdDoch, 35);
    o.OdliczMieszkOdDoch_opis = MosaikTekst(Form, 36);
    add(o.OdliczMieszkOdDoch, 37);
    o.InneUlgiOdDochodu_opis += MosaikTekst(Form, 38);
    add(o.InneUlgiOdDochodu, 39);
    add(o.DodatkowaObnizkaDochod, 40);
    add(o.KwotyWplywNaZwZmPodstOpod, 43);
    add(o.SkladkaZdrowotna, 46);
    add(o.UlgaZaWyszkolenieUczniow, 48);
    o.InneUlgiOdPodatku_opis += MosaikTekst(Form, 49);
    add(o.InneUlgiOdPodatku, 50);
    add(o.Zaliczka, 52);
  } else {
    // The flat-rate form has its activity blocks elsewhere, and no rental or relief amounts are
    // read from it, so those sums get nothing here.
    for (const int b : {43, 52, 61, 70}) GrupaDzialalnosci(File, Form, b, p);
    add(o.StratyZLatUbieglych, 23);
    add(o.SkladkaZUS, 24);
    add(o.KwotyWplywNaZwZmPodstOpod, 26);
    add(o.SkladkaZdrowotna, 29);
    add(o.Zaliczka, 31);
  }
}

void TImportMosaik::GrupaDzialalnosci(const TMosaikExport& File, const TMosaikForm& Form, int b,
                                      int p) {
  // Puts one activity block into the next free PIT/B section, as a partnership or as the person's
  // own business.
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  const Currency udzialKwota = MosaikKwota(File, Form, b + 4);
  // The share is held in 1/10,000 of a percent: 50% is 500000, and both it and the remaining
  // 500000 exceed the threshold, so it is a partnership. A share of 100%, zero or blank means the
  // person's own business.
  const bool spolka = udzialKwota > kMosaikProg && 100 * 10000 - udzialKwota > kMosaikProg;
  const QString nazwa = MosaikTekst(Form, b + 2);
  const Currency przychod = MosaikKwota(File, Form, b + 5);
  const Currency koszty = MosaikKwota(File, Form, b + 6);
  // An unnamed block without amounts is an unused one and must not take up a section.
  if (nazwa.isEmpty() && MosaikAdd(przychod, koszty) < kMosaikProg) return;

  // A reference, so the steps below move the person's own counter for this kind of section.
  int& licznik = spolka ? o.nrSekcjiSP : o.nrSekcjiDG;
  const int limit = spolka ? 3 : 2;
  ++licznik;
  if (o.nrPITB == 0) o.nrPITB = 1;
  // When a copy is full the next one begins: a third own business gets licznik 3 > 2, so it goes
  // to section 1 of the following copy. The other kind's counter is not reset and runs on from its
  // last section.
  if (licznik > limit) {
    licznik = 1;
    ++o.nrPITB;
  }
  TDoc& doc = *PITB(p, o.nrPITB);
  const auto path = [&](const char* base, const char* rest) {
    return ReplaceCopyPlaceholders(QString::fromLatin1(base), licznik) + QString::fromLatin1(rest);
  };
  if (!spolka) {
    const char* base = "PITB.PITB_DaneDotyczaceDzialalnosciGospodarczej[%n]";
    doc.SetTekst(MosaikNr(path(base, ".PITB_RodzajDG.Tekst")), nazwa);
    doc.SetTekst(MosaikNr(path(base, ".PITB_REGONDG.Tekst")), MosaikTekst(Form, b + 1));
    doc.SetTekst(MosaikNr(path(base, ".PITB_MiejsceProwadzeniaDG.Tekst")),
                 MosaikTekst(Form, b + 3));
    doc.SetKwota(MosaikNr(path(base, ".PITB_PrzychDG.PITB_ppKrajPrzychDG.Kwota")), przychod);
    doc.SetKwota(MosaikNr(path(base, ".PITB_KosztyDG.PITB_ppKrajKosztyDG.Kwota")), koszty);
  } else {
    // The division below cannot be by zero, because a partnership's share is above the threshold.
    const double udzial = MosaikLiczba(File, Form, b + 4);
    // The partnership's whole figures from the partner's share.
    const auto calosc = [&](Currency v) {
      // Example: 5,000 zł is 50,000,000 units; at a share of 25% this gives 50,000,000 * 100 / 25
      // = 200,000,000, that is 20,000 zł.
      const long double w = std::round(static_cast<long double>(v) * 100.0L / udzial);
      // A tiny share can blow the figure up. The bound lies just under the largest signed 64-bit
      // value, about 9.22e18, so the cast stays in range.
      if (!std::isfinite(static_cast<double>(w)) || std::fabs(w) > 9e18L)
        File.Fail(Form.Line, QStringLiteral(u"kwoty spółki są poza zakresem."));
      return static_cast<Currency>(w);
    };
    const char* base = "PITB.PITB_DaneDotyczaceDochodowStratPodatnikaZUdzialuWSpolce[%n]";
    doc.SetTekst(MosaikNr(path(base, ".PITB_NazwaSpolki.Tekst")), nazwa);
    doc.SetFloat(MosaikNr(path(base, ".PITB_Udzial.Procent")), udzial);
    doc.SetTekst(MosaikNr(path(base, ".PITB_NIPSP.Tekst")), MosaikTekst(Form, b));
    doc.SetTekst(MosaikNr(path(base, ".PITB_REGONSP.Tekst")), MosaikTekst(Form, b + 1));
    doc.SetTekst(MosaikNr(path(base, ".PITB_MiejsceProwadzeniaSP.Tekst")),
                 MosaikTekst(Form, b + 3));
    doc.SetKwota(MosaikNr(path(base, ".PITB_PrzychSP.PITB_ppKrajPrzychSP.Kwota")),
                 calosc(przychod));
    doc.SetKwota(MosaikNr(path(base, ".PITB_PrzychPodatnika.PITB_ppKrajPrzychPodatnika.Kwota")),
                 przychod);
    doc.SetKwota(MosaikNr(path(base, ".PITB_KosztySP.PITB_ppKrajKosztySP.Kwota")), calosc(koszty));
    doc.SetKwota(MosaikNr(path(base, ".PITB_KosztyPodatnika.PITB_ppKrajKosztyPodatnika.Kwota")),
                 koszty);
  }
  // For a partnership this adds the partner's part, not the whole figure computed above.
  o.SumaPrzychPITB = MosaikAdd(o.SumaPrzychPITB, przychod);
}

// --- completion ---------------------------------------------------------------------

void TImportMosaik::FillReturns() {
  // Completes the returns once both persons are read, because where the spouse's sums go depends
  // on which returns exist.
  TOsoba& podatnik = *FOsoby[0];
  TOsoba& malzonek = *FOsoby[1];
  for (int p = 0; p < 2; ++p) {
    TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
    // The question is put only when an advance is due and the export shows none paid. It comes
    // before the writing, which uses the answer.
    if (o.Zaliczka <= kMosaikProg || o.ZaliczkaZapl >= kMosaikProg) continue;
    const QString kto = p == 0 ? QStringLiteral("podatnika") : QStringLiteral(u"małżonka");
    const int answer = DialogService().MessageBox(
        nullptr,
        QStringLiteral(u"Czy należna zaliczka ") + kto + QStringLiteral(" w kwocie ") +
            MosaikKwota0(o.Zaliczka) + QStringLiteral(u" zł. została zapłacona w całości ?"),
        QStringLiteral("Pytanie ..."), MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES)
      o.ZaliczkaZapl = o.Zaliczka;
    else
      FRaport.append(QStringLiteral("<b>W zeznaniu <u>") + kto +
                     QStringLiteral(u"</u> należy samodzielnie usupełnić pole zapłacona "
                                    u"zaliczka.</b>"));
  }

  // A PIT-36L goes before a PIT-36 when deciding where the taxpayer's sums are written.
  if (podatnik.DocPIT36L != nullptr) {
    UzupelnijPIT36L(0);
  } else if (podatnik.DocPIT36 != nullptr) {
    // Rental has to be written before Zaliczki, which reads the rental revenue back from the
    // document.
    Najem(0, podatnik.DocPIT36, false);
    UzupelnijPIT36(0, podatnik.DocPIT36, false);
    // The spouse's rental goes to the spouse's own PIT-36 or, without any return of their own, to
    // the spouse's side of this one.
    if (malzonek.DocPIT36 != nullptr)
      Najem(1, malzonek.DocPIT36, false);
    else if (malzonek.DocPIT36L == nullptr)
      Najem(1, podatnik.DocPIT36, true);
    Zaliczki(0, podatnik.DocPIT36, false);
  }
  if (malzonek.DocPIT36L != nullptr) {
    UzupelnijPIT36L(1);
  } else if (malzonek.DocPIT36 != nullptr) {
    Zaliczki(1, malzonek.DocPIT36, false);
    UzupelnijPIT36(1, malzonek.DocPIT36, false);
  } else {
    // A spouse without a return is taken onto the taxpayer's PIT-36. That pointer may be null,
    // which both calls allow for.
    Zaliczki(1, podatnik.DocPIT36, true);
    UzupelnijPIT36(1, podatnik.DocPIT36, true);
  }
}

// Writes rental revenue and costs even when they are zero, unlike the other sums, which are
// written only above the threshold.
void TImportMosaik::Najem(int p, TDoc* Doc, bool SpouseSide) {
  if (Doc == nullptr) return;
  const TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  Doc->SetKwota(
      MosaikNr(MosaikStrona(
          QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_PrzychNajem.PIT36_ppPrzychNajem.Kwota"),
          SpouseSide)),
      o.PrzychNajem);
  Doc->SetKwota(
      MosaikNr(MosaikStrona(
          QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_KosztyNajem.PIT36_ppKosztyNajem.Kwota"),
          SpouseSide)),
      o.KosztyNajem);
}

// Writes the advance due to one row of the person's side and adds the paid one to the return's
// common row.
void TImportMosaik::Zaliczki(int p, TDoc* Doc, bool SpouseSide) {
  if (Doc == nullptr) return;
  const TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  if (o.Zaliczka > kMosaikProg) {
    // An advance of rental alone goes to the rental row.
    const Currency najem = Doc->GetKwota(MosaikNr(MosaikStrona(
        QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_PrzychNajem.PIT36_ppPrzychNajem.Kwota"),
        SpouseSide)));
    // With no PIT/B revenue and some rental revenue, the whole advance goes to PIT36_ZalNajem; any
    // business revenue sends it all to PIT36_ZalDG. It is never split.
    const bool tylkoNajem = o.SumaPrzychPITB <= kMosaikProg && najem >= kMosaikProg;
    Doc->SetKwota(MosaikNr(MosaikStrona(
                      tylkoNajem ? QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_ZalNajem.Kwota")
                                 : QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_ZalDG.Kwota"),
                      SpouseSide)),
                  o.Zaliczka);
  }
  if (o.ZaliczkaZapl > kMosaikProg) {
    const std::uint16_t nr =
        MosaikNr(QStringLiteral("PIT36.PIT36PIT37.PIT36_SumaWplaconychZaliczek.Kwota"));
    // This row is common to both spouses, so the amount is added: 3,000 zł of the taxpayer and
    // 2,000 zł of the spouse give 5,000 zł.
    Doc->SetKwota(nr, MosaikAdd(Doc->GetKwota(nr), o.ZaliczkaZapl));
  }
}

void TImportMosaik::UzupelnijPIT36(int p, TDoc* Doc, bool SpouseSide) {
  // Writes the person's deductions to the PIT-36 and to the annexes PIT/D and PIT/O, and reports
  // what has to be entered by hand. Without a document the PIT-36 rows are skipped, but the
  // reports and annexes are still made.
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  if (o.Uzupelniono) return;
  o.Uzupelniono = true;
  const auto set = [&](Currency v, const char* path) {
    if (Doc != nullptr && v > kMosaikProg)
      Doc->SetKwota(MosaikNr(MosaikStrona(QString::fromLatin1(path), SpouseSide)), v);
  };
  set(o.DochodZwolnionyOdPodatkuArt21Ust1pkt63a,
      "PIT36.PIT36PIT37.Podatnik.PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a.Kwota");
  // The description of the source is set only together with a loss, so no text appears beside an
  // empty amount.
  if (Doc != nullptr && o.StratyZLatUbieglych > kMosaikProg) {
    set(o.StratyZLatUbieglych,
        "PIT36.PIT36PIT37.Podatnik.PIT36_StratyZLatUbieglych.PIT36_StratyZLatUbieglychDG."
        "PIT36_ppStratyZLatUbieglychDG.Kwota");
    Doc->SetTekst(
        MosaikNr(MosaikStrona(
            QStringLiteral("PIT36.PIT36PIT37.Podatnik.PIT36_ppStratyZLatUbieglychOpis.Tekst"),
            SpouseSide)),
        QStringLiteral(u"działalność gospodarcza"));
  }
  set(o.SkladkaZUS,
      "PIT36.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZUS.PIT36PIT37_ppSkladkaZUS.Kwota");
  set(o.DodatkowaObnizkaDochod, "PIT36.PIT36PIT37.Podatnik.PIT36_DodatkowaObnizkaDochod.Kwota");
  set(o.SkladkaZdrowotna,
      "PIT36.PIT36PIT37.Podatnik.PIT36PIT37_SkladkaZdrowotna.PIT36PIT37_ppSkladkaZdrowotna.Kwota");

  // The report texts are written about the taxpayer; for the spouse "podatnika" is turned into
  // "małżonka".
  const auto person = [&](const QString& text) {
    return p == 1 ? ReplacePersonWords(text, 1) : text;
  };
  // This deduction is reported and not written, since the PIT-5 gives its amount without its kind.
  if (o.OdliczOdDoch > kMosaikProg)
    FRaport.append(person(
        QStringLiteral(u"<b><font color=Red>UWAGA !</font> Wystapiła kwota ") +
        MosaikKwota2(o.OdliczOdDoch) +
        QStringLiteral(u"zł. odliczenia od dochodu <u>podatnika</u>, ") +
        QStringLiteral(u"która powinna być umieszczona w załaczniku PIT/O. ") +
        QStringLiteral(u"Ponieważ importowane dane nie zawierają szczegółowych informacji o "
                       u"rodzaju odliczenia program nie ") +
        QStringLiteral(u"może umieścić tej kwoty w załączniku. Należy pamiętać o uzupełnieniu "
                       u"załącznika PIT/O !</b><br>")));
  if (o.KwotyWplywNaZwZmPodstOpod > kMosaikProg)
    FRaport.append(person(
        QStringLiteral(u"<b><font color=Red>UWAGA !</font> W danych <u>podatnika</u> wystapiła "
                       u"kwota ") +
        MosaikKwota2(o.KwotyWplywNaZwZmPodstOpod) +
        QStringLiteral(u"zł. zwiększająca podstawe opodatkowania/zmniejszająca stratę z "
                       u"tyt.utraty praw do zwolnienia i ulg inwestycyjnych.") +
        QStringLiteral(u"Ponieważ importowane dane nie zawierają szczegółowych informacji o "
                       u"rodzaju kwoty program nie ") +
        QStringLiteral(u"może umieścić tej kwoty w odpowiednim polu podatnika na PIT-36. Należy "
                       u"pamiętać o uzupełnieniu PIT-36 !</b><br>")));

  // Housing relief: the one PIT/D of the set.
  if (!o.OdliczMieszkOdDoch_opis.isEmpty() || o.OdliczMieszkOdDoch > kMosaikProg) {
    // The PIT/D may already hold the other person's entry, so texts are joined with a comma and
    // amounts are added instead of replaced.
    TDoc& d = *PITD();
    if (!o.OdliczMieszkOdDoch_opis.isEmpty()) {
      const std::uint16_t nr = MosaikNr(QStringLiteral("PITD.PITD_WydatkiMieszkaniowe_opis.Tekst"));
      const QString before = d.GetTekst(nr);
      d.SetTekst(nr, before.isEmpty() ? o.OdliczMieszkOdDoch_opis
                                      : before + QStringLiteral(", ") + o.OdliczMieszkOdDoch_opis);
    }
    if (o.OdliczMieszkOdDoch > kMosaikProg) {
      const std::uint16_t nr = MosaikNr(QStringLiteral("PITD.PITD_WydatkiMieszkaniowe.Kwota"));
      d.SetKwota(nr, MosaikAdd(d.GetKwota(nr), o.OdliczMieszkOdDoch));
      if (!SpouseSide)
        FRaport.append(QStringLiteral(u"Do PIT/D importowano kwotę odliczeń mieszkaniowych"));
    }
  }

  // Other deductions: PIT/O, copy 1.
  const QString opisy = o.InneUlgiOdDochodu_opis + o.InneUlgiOdPodatku_opis;
  const Currency inne =
      MosaikAdd(MosaikAdd(o.InneUlgiOdDochodu, o.UlgaZaWyszkolenieUczniow), o.InneUlgiOdPodatku);
  if (!opisy.isEmpty() || inne > kMosaikProg) {
    TDoc& d = *PITO(p);
    // True when the spouse's figures share the taxpayer's PIT/O, as in a joint return; a spouse's
    // own PIT/O uses its "Podatnik" column.
    const bool column = SpouseSide && &d == FOsoby[0]->DocPITO;
    const auto opis = [&](const char* path, const QString& text) {
      if (text.isEmpty()) return;
      const std::uint16_t nr = MosaikNr(QString::fromLatin1(path));
      const QString before = d.GetTekst(nr);
      // There is one description row for both persons, so in a shared PIT/O the spouse's text
      // follows the taxpayer's.
      d.SetTekst(nr, column && !before.isEmpty() ? before + QStringLiteral(", ") + text : text);
    };
    const auto kwota = [&](const char* path, Currency v, const char* report) {
      if (v <= kMosaikProg) return;
      QString full = QString::fromLatin1(path);
      // Amounts have a column for each spouse, so a shared form needs no adding up, only the other
      // path.
      if (column) full.replace(QStringLiteral("PITO.Podatnik."), QStringLiteral("PITO.Malzonek."));
      d.SetKwota(MosaikNr(full), v);
      if (!SpouseSide) FRaport.append(QString::fromUtf8(report));
    };
    opis("PITO.PITO_InneUlgiOdDochodu_opis.Tekst", o.InneUlgiOdDochodu_opis);
    kwota("PITO.Podatnik.PITO_InneUlgiOdDochodu.Kwota", o.InneUlgiOdDochodu,
          "Do PIT/O importowano kwotę innych odliczeń od dochodu.");
    kwota("PITO.Podatnik.PITO_UlgaZaWyszkolenieUczniow.Kwota", o.UlgaZaWyszkolenieUczniow,
          "Do PIT/O importowano kwotę ulgi za wyszkolenie uczniów.");
    opis("PITO.PITO_InneUlgiOdPodatku_opis.Tekst", o.InneUlgiOdPodatku_opis);
    kwota("PITO.Podatnik.PITO_InneUlgiOdPodatku.Kwota", o.InneUlgiOdPodatku,
          "Do PIT/O importowano kwotę innych odliczeń od podatku.");
  }
}

// Writes the sums to the person's PIT-36L. The return has no spouse's side, so the paths are used
// unchanged for either person.
void TImportMosaik::UzupelnijPIT36L(int p) {
  TOsoba& o = *FOsoby[static_cast<std::size_t>(p)];
  if (o.Uzupelniono || o.DocPIT36L == nullptr) return;
  o.Uzupelniono = true;
  TDoc& d = *o.DocPIT36L;
  const auto set = [&](Currency v, const char* path) {
    if (v > kMosaikProg) d.SetKwota(MosaikNr(QString::fromLatin1(path)), v);
  };
  set(o.Zaliczka, "PIT36L.PIT36L_ZaliczkaDG.Kwota");
  set(o.ZaliczkaZapl, "PIT36L.PIT36L_SumaWplatDokonPrzezPodatn.Kwota");
  if (o.StratyZLatUbieglych > kMosaikProg) {
    set(o.StratyZLatUbieglych,
        "PIT36L.PIT36L_StratyZLatUbieglych.PIT36L_ppStratyZLatUbieglychDG.Kwota");
    d.SetTekst(MosaikNr(QStringLiteral("PIT36L.PIT36L_StratyZLatUbieglych_zrodla.Tekst")),
               QStringLiteral(u"działalność gospodarcza"));
  }
  set(o.SkladkaZUS, "PIT36L.PIT36L_SkladkiZUS.PIT36L_pp1SkladkiZUS.Kwota");
  set(o.SkladkaZdrowotna, "PIT36L.PIT36L_SkladkaZdrowotna.PIT36L_ppSkladkaZdrowotna.Kwota");
  // As on the PIT-36, this amount is only reported, with the wording turned to the person
  // concerned.
  if (o.KwotyWplywNaZwZmPodstOpod > kMosaikProg)
    FRaport.append(ReplacePersonWords(
        QStringLiteral(u"<b><font color=Red>UWAGA !</font> W danych <u>podatnika</u> wystapiła "
                       u"kwota ") +
            MosaikKwota2(o.KwotyWplywNaZwZmPodstOpod) +
            QStringLiteral(u"zł. zwiększająca podstawe opodatkowania/zmniejszająca stratę z "
                           u"tyt.utraty praw do zwolnienia i ulg inwestycyjnych.") +
            QStringLiteral(u"Ponieważ importowane dane nie zawierają szczegółowych informacji o "
                           u"rodzaju kwoty program nie ") +
            QStringLiteral(u"może umieścić tej kwoty w odpowiednim polu podatnika na PIT-36L. "
                           u"Należy pamiętać o uzupełnieniu PIT-36L !</b><br>"),
        p));
}

}  // namespace app
