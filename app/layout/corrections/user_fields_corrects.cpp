/*
 * Keeps users' correction sets and per-form print settings in the application's parameters, as hex
 * text under a key for each form. Loaded sets live in two reference-counted lists, the
 * process-wide one and this object's own; saving writes from the process-wide list, so a set has
 * to be there before it can be stored. Each save rewrites the whole entry of one form symbol and
 * version. The print settings use the same store but are matched to sheets by their order within
 * one form.
 */
#include "app/layout/corrections/user_fields_corrects.h"

#include <QStringList>
#include <vector>

#include "app/framework/settings/apli_params.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/encodings.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/print/pages_setup.h"
#include "app/layout/xml/xml_parser.h"
#include "shared/exception.h"

namespace app {

// ------------------------------------------------------------- the store

QString TApliParamsPrintDataStore::SectionName(TDataTransferType dataType) {
  // The enum's number is part of the section name, so renumbering TDataTransferType would cut off
  // what is already stored.
  return QStringLiteral("PrinterParams_") + QString::number(static_cast<int>(dataType));
}

QByteArray TApliParamsPrintDataStore::LoadData(const QString& dataID, TDataTransferType dataType) {
  // Latin-1 is enough because the callers here store hex text. An empty result is what the loaders
  // take as nothing stored.
  return FParams.GetValues(SectionName(dataType), dataID).toString().toLatin1();
}

void TApliParamsPrintDataStore::SaveData(const QString& dataID, TDataTransferType dataType,
                                         const QByteArray& data) {
  FParams.SetValues(SectionName(dataType), dataID, QString::fromLatin1(data));
}

void TApliParamsPrintDataStore::DeleteData(const QString& dataID, TDataTransferType dataType) {
  FParams.DeleteKey(SectionName(dataType), dataID);
}

// ------------------------------------------------------------ user sets

void TUserFieldsCorrects::LoadUserFieldsCorrect(TPlexo2VCLFormuls* formuls) {
  // Done before the checks, so a call without a store or documents still empties the loaded list.
  ClearLoadedUserFieldsCorrect();
  if (!FStore || !formuls) return;
  TPlexo2FieldsCorrectList& global = GetGlobalFieldsCorrectList();
  for (int d = 0; d < formuls->FormulDefCount(); ++d) {
    TPlexo2FormulDefinition* definition = formuls->GetFormulDef(d);
    TPlexo2FormulDesign* design = definition ? definition->FormulDesign() : nullptr;
    if (!design) continue;
    const QByteArray data = FStore->LoadData(
        Plexo2FieldsCorrectsStoreName(design->FormulSymbol(), design->FormulVersion()),
        dtt_FormulFieldsCorrect);
    if (data.isEmpty()) continue;
    QStringList lines = Utf8HexToLines(data);
    // The stored text is a row of set elements with no common parent; the wrapper makes it one
    // well-formed document.
    lines.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>"));
    lines.append(QStringLiteral("</root>"));
    TPlexo2XMLParser parser;
    try {
      if (!parser.CheckXML(lines)) continue;
    } catch (const vaxo::Exception&) {
      continue;  // a damaged text is passed over
    }
    const pugi::xml_node root = parser.FindNode(QStringLiteral("ROOT"));
    // Thrown outside the try block, so unlike damaged text this ends the whole load and not just
    // this form.
    if (!root) throw vaxo::Exception("Brak ROOT");
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const QString id = QString::fromUtf8(child.attribute("ID").value());
      // A set already known by its ID is cleared and refilled in place, so whoever holds a pointer
      // to it sees the new content. An element without an ID gets a new set.
      TPlexo2CustomFieldsCorrect* set = id.isEmpty() ? nullptr : global.FieldsCorrectByID(id);
      if (set) {
        set->Clear();
      } else {
        set = new TPlexo2FieldsCorrect();
        set->SetFormulDesign(design);
        // The raw pointer is handed to the lists, each of which holds a reference;
        // ClearLoadedUserFieldsCorrect counts on exactly these two.
        global.Add(set);
      }
      FLoadedUserFieldsCorrectList.Add(set);
      set->LoadFromNode(parser, child);
    }
  }
}

// Forgets the loaded sets, and takes those out of the process-wide list that nobody else uses. A
// set with a third reference, such as one still in use by a document, stays there, and a later
// load can find it by its ID.
void TUserFieldsCorrects::ClearLoadedUserFieldsCorrect() {
  if (HasGlobalFieldsCorrectList()) {
    TPlexo2FieldsCorrectList& global = GetGlobalFieldsCorrectList();
    std::vector<TPlexo2CustomFieldsCorrect*> unused;
    for (int i = 0; i < FLoadedUserFieldsCorrectList.Count(); ++i) {
      TPlexo2CustomFieldsCorrect* set = FLoadedUserFieldsCorrectList.FieldsCorrect(i);
      // Held only by the process-wide list and by us.
      if (set->RefCount() == 2) unused.push_back(set);
    }
    // The pointers stay valid here because our own list still holds its reference; it is cleared
    // only afterwards, which frees these sets.
    for (TPlexo2CustomFieldsCorrect* set : unused) global.Remove(set);
  }
  FLoadedUserFieldsCorrectList.Clear();
}

// Writes all sets of one symbol and version as a single entry, replacing the old one.
void TUserFieldsCorrects::SaveUserFieldsCorrect(const QString& symbol, const QString& version) {
  if (!FStore) return;
  QStringList lines;
  if (HasGlobalFieldsCorrectList()) {
    const TPlexo2FieldsCorrectList& global = GetGlobalFieldsCorrectList();
    for (int i = 0; i < global.Count(); ++i) {
      TPlexo2CustomFieldsCorrect* set = global.FieldsCorrect(i);
      if (set->FormulSymbol() == symbol && set->FormulVersion() == version)
        set->SaveToStrings(lines, true, true);
    }
  }
  // With no set left, an empty value replaces the old entry, and the next load skips it.
  FStore->SaveData(Plexo2FieldsCorrectsStoreName(symbol, version), dtt_FormulFieldsCorrect,
                   lines.isEmpty() ? QByteArray() : LinesToUtf8Hex(lines));
}

void TUserFieldsCorrects::FieldsCorrectSaved(TPlexo2CustomFieldsCorrect* set) {
  if (!set || !set->FormulDesign()) return;
  TPlexo2FieldsCorrectList& global = GetGlobalFieldsCorrectList();
  // The set must be in the process-wide list before the save below, which reads only that list.
  // The index checks keep a set saved twice from being listed twice.
  if (global.IndexOf(set) < 0) global.Add(set);
  if (FLoadedUserFieldsCorrectList.IndexOf(set) < 0) FLoadedUserFieldsCorrectList.Add(set);
  SaveUserFieldsCorrect(set->FormulSymbol(), set->FormulVersion());
}

// Compares without regard to case, and only with the sets loaded or saved through this object.
bool TUserFieldsCorrects::UserFieldsCorrectTitleExists(const QString& title) const {
  for (int i = 0; i < FLoadedUserFieldsCorrectList.Count(); ++i)
    if (FLoadedUserFieldsCorrectList.FieldsCorrect(i)->Title().compare(title,
                                                                       Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The new set is put in neither list; the caller receives it and FieldsCorrectSaved enters it
// later. Until then its title is not seen as taken.
TPlexo2FieldsCorrect* TUserFieldsCorrects::NewUserFieldsCorrect(TPlexo2FormulDesign* design,
                                                                const QString& shortCaption) {
  auto* set = new TPlexo2FieldsCorrect();
  set->SetFormulDesign(design);
  set->SetFieldsCorrectID(GetUniqueNameEx(true));
  const QString pattern = QStringLiteral("%1 - korekta użytkownika%2.");
  // Both places are filled in one call, so a "%2" inside the caption is not replaced. If "X -
  // korekta użytkownika." is taken, the loop tries "X - korekta użytkownika (2)." and counts on
  // until a title is free.
  QString title = pattern.arg(shortCaption, QString());
  for (int n = 2; UserFieldsCorrectTitleExists(title); ++n)
    title = pattern.arg(shortCaption, QStringLiteral(" (%1)").arg(n));
  set->SetTitle(title);
  return set;
}

void TUserFieldsCorrects::DeleteUserFieldsCorrect(TPlexo2CustomFieldsCorrect* set) {
  if (!set) return;
  // Leaving both lists could release the last reference, so one is held here until the method
  // ends.
  TPlexo2Ref<TPlexo2CustomFieldsCorrect> keep(set);
  const QString symbol = set->FormulSymbol();
  const QString version = set->FormulVersion();
  FLoadedUserFieldsCorrectList.Remove(set);
  if (HasGlobalFieldsCorrectList()) GetGlobalFieldsCorrectList().Remove(set);
  // Saved after the removal, so the entry is rewritten without this set.
  SaveUserFieldsCorrect(symbol, version);
}

// -------------------------------------------------- per-form print layout

namespace {

// Lists the sheets of one form in ascending order. The place in this list, not the sheet's index
// in the setup, is what the print settings are stored under.
std::vector<int> SheetsOf(const TPagesSetup& setup, const QString& formulDataID) {
  std::vector<int> sheets;
  for (int i = 0; i < setup.Count(); ++i)
    if (setup.FormulDataID(i) == formulDataID) sheets.push_back(i);
  return sheets;
}

}  // namespace

void TUserFieldsCorrects::SaveFormulPrintSetup(const QString& profileID, const TPagesSetup& setup,
                                               const QString& formulDataID) {
  const std::vector<int> sheets = SheetsOf(setup, formulDataID);
  if (!FStore || sheets.empty()) return;
  const QString symbol = setup.FormulDefSymbol(sheets.front());
  QStringList lines{QStringLiteral("FS=") + symbol,
                    QStringLiteral("FV=") + setup.FormulDefVersion(sheets.front())};
  // Numbers run from 1 within the form: if its sheets are 0 and 3, their data is written as "1="
  // and "2=". The settings can thus be applied where the same form sits at other positions.
  for (std::size_t n = 0; n < sheets.size(); ++n)
    lines << QString::number(n + 1) + u'=' + setup.PagesSetupData(sheets[n]);
  // The key holds the profile and the symbol but not the version, so versions of a form share one
  // entry.
  FStore->SaveData(profileID + u'#' + symbol, dtt_FormulPrintSetup, LinesToUtf8Hex(lines));
}

bool TUserFieldsCorrects::LoadFormulPrintSetup(const QString& profileID, TPagesSetup& setup,
                                               const QString& formulDataID) {
  const std::vector<int> sheets = SheetsOf(setup, formulDataID);
  if (!FStore || sheets.empty()) return false;
  const QByteArray data = FStore->LoadData(profileID + u'#' + setup.FormulDefSymbol(sheets.front()),
                                           dtt_FormulPrintSetup);
  if (data.isEmpty()) return false;
  for (const QString& line : Utf8HexToLines(data)) {
    const qsizetype eq = line.indexOf(u'=');
    bool isNumber = false;
    // The FS and FV lines fail the number test and are passed over, as is a line with nothing
    // before the equals sign.
    const int n = eq > 0 ? line.left(eq).toInt(&isNumber) : 0;
    // Lines for more sheets than the form now has are ignored; sheets without a line keep their
    // present settings.
    if (!isNumber || n < 1 || n > static_cast<int>(sheets.size())) continue;
    // Only the first equals sign separates, so the data may contain others.
    setup.SetPagesSetupData(sheets[n - 1], line.mid(eq + 1));
  }
  // True means that an entry was found, even if none of its lines matched a sheet.
  return true;
}

}  // namespace app
