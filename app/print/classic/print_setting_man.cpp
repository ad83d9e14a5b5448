/*
 * Moves print settings between the preview's frame, lists of name=value lines and the settings
 * store. Saving turns the frame's state into lines with WriteSettings, packs them into one comma
 * text and writes it to the section built from profile and printer, with the form symbol as key;
 * loading takes the same path back. FIdProfile, FPrinterName and FFormulSymbol together pick the
 * stored text, so they have to be set before it is read or written. OrgString and OrgDevHex hold
 * the state last loaded or saved, and Modified compares the frame and the printer with them.
 */
#include "app/print/classic/print_setting_man.h"

#include <QCheckBox>
#include <QRadioButton>

#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/text_routines.h"
#include "app/print/classic/app_printer.h"
#include "app/print/classic/formul_print_frame.h"

namespace app {

namespace {

const QString kProfilesSection = QStringLiteral("PrintProfiles");
const QString kListSection = QStringLiteral("PrintProfiles\\List");

// Every section of the profiles is shared by all users of the computer.
TApliParams& ProfileStore(const QString& section) {
  // The type belongs to a section, so it is set for the section at hand before each access;
  // reading or writing goes through here for that reason.
  TApliParams& params = *GetApliParams();
  params.SetSectionType(section, st_LocalMachine);
  return params;
}

// A missing key and a stored empty text both come back empty; Load and LoadDevMode treat the two
// alike, as nothing stored.
QString ReadValue(const QString& section, const QString& key) {
  TApliParams& params = ProfileStore(section);
  if (!params.IsValue(section, key)) return {};
  return params.GetValues(section, key).toString();
}

void WriteValue(const QString& section, const QString& key, const QString& value) {
  ProfileStore(section).SetValues(section, key, value);
}

// The value after the first "=" of the line whose name is `key`.
QString SettingValue(const QStringList& lines, const QString& key, bool* present = nullptr) {
  // The "=" is part of the prefix, so "P" finds "P=1-3" but not "P1=..." or "PS=2". A line that is
  // just the name counts as present with an empty value.
  const QString prefix = key + u'=';
  for (const QString& line : lines) {
    if (line.startsWith(prefix, Qt::CaseInsensitive) ||
        line.compare(key, Qt::CaseInsensitive) == 0) {
      if (present) *present = true;
      return line.mid(prefix.size());
    }
  }
  if (present) *present = false;
  return {};
}

bool HasSetting(const QStringList& lines, const QString& key) {
  bool present = false;
  SettingValue(lines, key, &present);
  return present;
}

// The leading number of a text, 0 when there is none.
int LeadingInt(const QString& text) {
  // "12 pcs" gives 12 and "-3" gives -3. A lone sign, or a number too large for int, fails in
  // toInt and gives 0.
  const QString t = text.trimmed();
  int end = 0;
  if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
  while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) ++end;
  bool ok = false;
  const int value = t.left(end).toInt(&ok);
  return ok ? value : 0;
}

// Fixed notation with a point, padded on the left with blanks to `width`.
QString FixedText(long double value, int decimals, int width) {
  return QString::number(static_cast<double>(value), 'f', decimals).rightJustified(width, u' ');
}

QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

TPrintSettingMan::TPrintSettingMan() { ReadProfiles(); }

void TPrintSettingMan::ReadProfiles() {
  Profiles.clear();
  ProfileStore(kListSection).ReadSectionValues(kListSection, Profiles);
}

// The index must be within 0 to ProfileCount() - 1. The first "=" splits the line, so a name may
// hold more of them: "7=A=B" is identifier "7" with the name "A=B".
QString TPrintSettingMan::GetProfileID(int index) const {
  const QString& line = Profiles.at(index);
  const int eq = line.indexOf(u'=');
  return eq < 0 ? line : line.left(eq);
}

QString TPrintSettingMan::GetProfileName(int index) const {
  const QString& line = Profiles.at(index);
  const int eq = line.indexOf(u'=');
  return eq < 0 ? QString() : line.mid(eq + 1);
}

// Without an identifier the caption stays in memory until Save makes one. Otherwise the line in
// Profiles and the stored list change together. The name is taken as given; New and Save make it
// unique beforehand.
void TPrintSettingMan::SetCaption(const QString& value) {
  FCaption = value;
  if (FIdProfile.isEmpty()) return;
  const QString line = FIdProfile + u'=' + value;
  bool found = false;
  for (int i = 0; i < Profiles.size(); ++i)
    if (GetProfileID(i) == FIdProfile) {
      Profiles[i] = line;
      found = true;
      break;
    }
  if (!found) Profiles << line;
  WriteValue(kListSection, FIdProfile, value);
}

QString TPrintSettingMan::ProfileSection() const { return kProfilesSection + u'\\' + FIdProfile; }

QString TPrintSettingMan::PrinterSection() const {
  return ProfileSection() + u'\\' + PrinterKeyName(FPrinterName);
}

// A backslash separates section levels, so a network printer such as \\srv\laser would split into
// several; its key is //srv/laser.
QString TPrintSettingMan::PrinterKeyName(const QString& printer_name) {
  QString key = printer_name;
  return key.replace(u'\\', u'/');
}

QString TPrintSettingMan::CurrentDevModeHex() { return DevModeToHex(AppPrinter().DevMode()); }

// Tries the wanted name, then adds a number until no other profile has it: with "A" and "A(1)"
// taken, "A" becomes "A(2)". The current profile is left out of the comparison, or saving it again
// would rename it each time.
QString TPrintSettingMan::MakeUniqueCaption(const QString& wanted) const {
  QString name = wanted;
  for (int n = 1;; ++n) {
    bool clash = false;
    for (int i = 0; i < ProfileCount() && !clash; ++i)
      clash = GetProfileID(i) != FIdProfile && GetProfileName(i) == name;
    if (!clash) return name;
    name = wanted + QStringLiteral("(%1)").arg(n);
  }
}

void TPrintSettingMan::New(const QString& name) {
  // The identifier comes first: SetCaption writes to the list only when there is one, and
  // MakeUniqueCaption uses it to tell the new profile from the others.
  FIdProfile = GetUniqueName();
  SetCaption(MakeUniqueCaption(name));
}

bool TPrintSettingMan::Load() {
  // An identifier or printer already set wins; the stored selection just fills a blank one.
  if (FIdProfile.isEmpty()) FIdProfile = ReadValue(kProfilesSection, QStringLiteral("Select"));
  FCaption = FIdProfile.isEmpty() ? QString() : ReadValue(kListSection, FIdProfile);
  TFrame_FormulPrint* frame = FFrameFormulPrint;
  // With no profile or no printer there is nothing to read, so the frame, if any, goes to its easy
  // panel and the caller gets false.
  auto simple = [frame] {
    if (frame) frame->SetEasyPanelMode(true);
    return false;
  };
  if (FIdProfile.isEmpty()) return simple();
  if (FPrinterName.isEmpty())
    FPrinterName = ReadValue(ProfileSection(), QStringLiteral("SelectPrinter"));
  if (FPrinterName.isEmpty()) return simple();
  // The stored printer may be gone from this computer. The current printer then takes its place in
  // FPrinterName, so the settings are read from that printer's section and a later Save selects
  // it.
  if (!AppPrinter().Printers().contains(FPrinterName)) {
    if (AppPrinter().PrinterIndex() < 0) return simple();
    FPrinterName = AppPrinter().PrinterName();
  }
  const QString text = ReadValue(PrinterSection(), FFormulSymbol);
  QStringList list = text.isEmpty() ? QStringList() : FromCommaText(text);
  const bool found = !list.isEmpty();
  // Runs for an empty list too, which resets much of the frame and gives OrgString a starting
  // value.
  Load(list);
  LoadDevMode();
  return found;
}

void TPrintSettingMan::Save() {
  QStringList list;
  Save(list);
  if (FIdProfile.isEmpty()) FIdProfile = GetUniqueName();
  if (FCaption.isEmpty()) FCaption = QStringLiteral("Bez nazwy");
  // The identifier must exist by now, since MakeUniqueCaption skips the profile's own entry by it
  // and the section names below contain it.
  SetCaption(MakeUniqueCaption(FCaption));
  WriteValue(kProfilesSection, QStringLiteral("Select"), FIdProfile);
  WriteValue(ProfileSection(), QStringLiteral("SelectPrinter"), FPrinterName);
  WriteValue(PrinterSection(), FFormulSymbol, ToCommaText(list));
  SaveDevMode();
  GetApliParams()->Save();
}

// Besides filling the list this moves the comparison point. When there is a document, Modified
// then returns false only while the frame is unchanged and the printer's current device mode
// equals FDevHex.
void TPrintSettingMan::Save(QStringList& strings) {
  WriteSettings(strings);
  OrgString = strings.join(u'\n');
  OrgDevHex = FDevHex;
}

// Leaves OrgString alone, so Modified can call it freely. The lines are compared as one joined
// text, so their order and number format must stay the same from call to call. Without a frame the
// list is empty.
void TPrintSettingMan::WriteSettings(QStringList& strings) const {
  strings.clear();
  TFrame_FormulPrint* f = FFrameFormulPrint;
  if (!f) return;
  strings << QStringLiteral("FPP=") + Flag(FdevModeFormul);
  // One copy is the default and is not written; Load sets 1 when the line is missing.
  if (f->GetCopyCount() > 1) strings << QStringLiteral("CC=%1").arg(f->GetCopyCount());
  strings << QStringLiteral("EP=") + Flag(f->EasyPanelMode());
  if (f->EasyPanelMode()) {
    strings << QStringLiteral("AP=") + Flag(f->r_AdjustToPage->isChecked())
            << QStringLiteral("RA=") + Flag(f->c_Ratio->isChecked())
            << QStringLiteral("TP=") + Flag(f->c_TwoPages->isChecked())
            << QStringLiteral("RC=") + Flag(f->c_Recto->isChecked())
            << QStringLiteral("RCR=") + Flag(f->c_RectoRev->isChecked());
  }
  strings << QStringLiteral("O=") + Flag(f->GetOrientation() == TPrinterOrientation::poLandscape);
  TFormulPrinterSheet& sheet = *f->FormulPrinterSheet1;
  strings << QStringLiteral("P=") + sheet.Pages();
  strings << QStringLiteral("PS=%1").arg(f->ForPage()) << QStringLiteral("PE=%1").arg(f->ToPage());
  strings << QStringLiteral("LC=") + f->GetLayersCheck();
  strings << QStringLiteral("CN=") + CorrectsString;
  const TLogPagesList& logs = sheet.LogPagesList;
  // At this level C counts the records, while inside a record it counts pages. The names do not
  // collide, because Load unpacks each level into a list of its own.
  strings << QStringLiteral("C=%1").arg(logs.Count());
  for (int k = 0; k < logs.Count(); ++k) {
    const TLogPagesRec& lp = *logs.GetLogPagesRec(k);
    QStringList entry;
    entry << QStringLiteral("N=%1").arg(lp.LogNum) << QStringLiteral("W=") + Flag(lp.Wait)
          << QStringLiteral("S=") + FixedText(lp.Scale, 5, 4)
          << QStringLiteral("SH=") + FixedText(lp.ScaleHeight, 5, 4)
          << QStringLiteral("C=%1").arg(lp.IdPages.size())
          << QStringLiteral("ACT=%1").arg(lp.Actions);
    for (std::size_t i = 0; i < lp.IdPages.size(); ++i) {
      const TPagesRec* r = logs.PagesList().GetItemsById(lp.IdPages[i]);
      // A skipped page leaves a gap in the numbering but still counts in C: of three pages with
      // the second missing, C=3, P1 and P3 are written. Load steps over the gap.
      if (!r) continue;
      QStringList page;
      page << QStringLiteral("ID=%1").arg(r->Id) << QStringLiteral("N=%1").arg(r->Num)
           << QStringLiteral("A=") + FixedText(r->Angle(), 2, 3)
           << QStringLiteral("XO=%1").arg(r->OrgPositionLog.x())
           << QStringLiteral("YO=%1").arg(r->OrgPositionLog.y())
           << QStringLiteral("X=%1").arg(r->PositionLog.x())
           << QStringLiteral("Y=%1").arg(r->PositionLog.y());
      entry << QStringLiteral("P%1=").arg(i + 1) + ToCommaText(page);
    }
    strings << QStringLiteral("P%1=").arg(k + 1) + ToCommaText(entry);
  }
}

void TPrintSettingMan::Load(const QStringList& strings) {
  // The text is kept as stored, so whatever the frame does not reproduce exactly later counts as a
  // change.
  OrgString = strings.join(u'\n');
  TFrame_FormulPrint* f = FFrameFormulPrint;
  if (!f) return;
  f->SetDevModeFormul(LeadingInt(SettingValue(strings, QStringLiteral("FPP"))) == 1);
  // A missing orientation leaves the frame's own in place, unlike the page range below, which
  // falls to 0.
  if (HasSetting(strings, QStringLiteral("O")))
    f->SetOrientation(LeadingInt(SettingValue(strings, QStringLiteral("O"))) == 1
                          ? TPrinterOrientation::poLandscape
                          : TPrinterOrientation::poPortrait);
  TFormulPrinterSheet& sheet = *f->FormulPrinterSheet1;
  sheet.SetPages(SettingValue(strings, QStringLiteral("P")));
  f->SetForPage(LeadingInt(SettingValue(strings, QStringLiteral("PS"))));
  f->SetToPage(LeadingInt(SettingValue(strings, QStringLiteral("PE"))));
  f->MarkPageRange();
  LayersCheck = SettingValue(strings, QStringLiteral("LC"));
  f->ApplyLayersCheck(LayersCheck);
  CorrectsString = SettingValue(strings, QStringLiteral("CN"));
  if (HasSetting(strings, QStringLiteral("CC")))
    f->SetCopyCount(LeadingInt(SettingValue(strings, QStringLiteral("CC"))));
  else
    f->SetCopyCount(1);
  const int count = LeadingInt(SettingValue(strings, QStringLiteral("C")));
  for (int k = 1; k <= count; ++k) {
    bool present = false;
    const QString text = SettingValue(strings, QStringLiteral("P%1").arg(k), &present);
    if (!present) continue;
    const QStringList entry = FromCommaText(text);
    // Records are matched by their stored number, not by position, so one that the sheet does not
    // have is skipped without shifting the rest.
    TLogPagesRec* lp =
        sheet.LogPagesList.FindLogPageRec(LeadingInt(SettingValue(entry, QStringLiteral("N"))));
    if (!lp) continue;
    lp->Wait = SettingValue(entry, QStringLiteral("W")) == QStringLiteral("1");
    bool ok = false;
    if (HasSetting(entry, QStringLiteral("S"))) {
      const double s = SettingValue(entry, QStringLiteral("S")).trimmed().toDouble(&ok);
      if (ok) lp->Scale = s;
    }
    if (HasSetting(entry, QStringLiteral("SH"))) {
      const double sh = SettingValue(entry, QStringLiteral("SH")).trimmed().toDouble(&ok);
      // An unreadable height scale follows the width scale just set; a missing one leaves the
      // record's value as it was.
      lp->ScaleHeight = ok ? static_cast<long double>(sh) : lp->Scale;
    }
    if (HasSetting(entry, QStringLiteral("ACT")))
      lp->Actions =
          static_cast<TLogPagesActions>(LeadingInt(SettingValue(entry, QStringLiteral("ACT"))));
    const int pages = LeadingInt(SettingValue(entry, QStringLiteral("C")));
    for (int i = 1; i <= pages; ++i) {
      const QString pt = SettingValue(entry, QStringLiteral("P%1").arg(i), &present);
      if (!present) continue;
      const QStringList page = FromCommaText(pt);
      TPagesRec* r = sheet.LogPagesList.PagesList().GetItemsById(
          LeadingInt(SettingValue(page, QStringLiteral("ID"))));
      if (!r) continue;
      if (HasSetting(page, QStringLiteral("A"))) {
        const double a = SettingValue(page, QStringLiteral("A")).trimmed().toDouble(&ok);
        if (ok) r->SetAngle(a);
      }
      // A position is taken only when both coordinates are there, so a point is never half old and
      // half new.
      if (HasSetting(page, QStringLiteral("XO")) && HasSetting(page, QStringLiteral("YO")))
        r->OrgPositionLog = QPoint(LeadingInt(SettingValue(page, QStringLiteral("XO"))),
                                   LeadingInt(SettingValue(page, QStringLiteral("YO"))));
      if (HasSetting(page, QStringLiteral("X")) && HasSetting(page, QStringLiteral("Y"))) {
        r->PositionLog = QPoint(LeadingInt(SettingValue(page, QStringLiteral("X"))),
                                LeadingInt(SettingValue(page, QStringLiteral("Y"))));
        r->NoCalcPanelPos = true;
      } else {
        r->NoCalcPanelPos = false;
      }
    }
  }
  if (HasSetting(strings, QStringLiteral("EP")))
    f->SetEasyPanelMode(SettingValue(strings, QStringLiteral("EP")) == QStringLiteral("1"));
  // These lines are written in easy mode only. When they are missing, each reads as off and
  // r_Scale becomes the checked choice.
  const bool adjust = SettingValue(strings, QStringLiteral("AP")) == QStringLiteral("1");
  f->r_AdjustToPage->setChecked(adjust);
  f->r_Scale->setChecked(!adjust);
  f->c_Ratio->setEnabled(adjust);
  f->c_Ratio->setChecked(SettingValue(strings, QStringLiteral("RA")) == QStringLiteral("1"));
  f->c_TwoPages->setChecked(SettingValue(strings, QStringLiteral("TP")) == QStringLiteral("1"));
  f->c_Recto->setChecked(SettingValue(strings, QStringLiteral("RC")) == QStringLiteral("1"));
  f->c_RectoRev->setChecked(SettingValue(strings, QStringLiteral("RCR")) == QStringLiteral("1"));
  f->c_RectoRev->setEnabled(f->c_Recto->isChecked());
  // With nothing stored, the state the frame has now becomes the comparison point; an empty
  // OrgString would make Modified true at once.
  if (OrgString.isEmpty()) {
    QStringList defaults;
    WriteSettings(defaults);
    OrgString = defaults.join(u'\n');
  }
}

// With FdevModeFormul set, the form's own mode is tried first and the printer's shared one is the
// fallback. If neither is stored, FDevHex stays empty and the printer's current mode serves for
// comparison.
void TPrintSettingMan::LoadDevMode() {
  FDevHex.clear();
  if (FdevModeFormul)
    FDevHex = ReadValue(PrinterSection(), FFormulSymbol + QStringLiteral("_DevMode"));
  if (FDevHex.isEmpty()) FDevHex = ReadValue(PrinterSection(), QStringLiteral("DevMode"));
  OrgDevHex = FDevHex;
  if (OrgDevHex.isEmpty()) OrgDevHex = CurrentDevModeHex();
}

// Writes just the key that FdevModeFormul selects and leaves the other as it was.
void TPrintSettingMan::SaveDevMode() {
  WriteValue(
      PrinterSection(),
      FdevModeFormul ? FFormulSymbol + QStringLiteral("_DevMode") : QStringLiteral("DevMode"),
      FDevHex);
}

// Works on the store alone and needs a non-empty FIdProfile; Delete checks that and then updates
// Profiles and the current fields.
void TPrintSettingMan::EraseProfile() {
  TApliParams& params = ProfileStore(ProfileSection());
  params.DeleteSection(ProfileSection());
  ProfileStore(kListSection).DeleteKey(kListSection, FIdProfile);
  ProfileStore(kProfilesSection).DeleteKey(kProfilesSection, QStringLiteral("Select"));
}

void TPrintSettingMan::Delete() {
  if (FIdProfile.isEmpty()) return;
  EraseProfile();
  for (int i = 0; i < ProfileCount(); ++i)
    if (GetProfileID(i) == FIdProfile) {
      Profiles.removeAt(i);
      break;
    }
  // Cleared last, since the erasing and the search above both go by it.
  FIdProfile.clear();
  FCaption.clear();
}

// CorrectsString holds layers=name items. A known layers text gets its name replaced, a new one is
// appended, and an empty name removes the item: with 1=A and 2=B, giving "C" for "2" leaves 1=A
// and 2=C.
void TPrintSettingMan::AddCorrectName(const QString& name, const QString& layers) {
  QStringList items = FromCommaText(CorrectsString);
  const QString prefix = layers + u'=';
  int index = -1;
  for (int i = 0; i < items.size(); ++i)
    if (items[i].startsWith(prefix)) index = i;
  if (name.isEmpty()) {
    if (index >= 0) items.removeAt(index);
  } else if (index >= 0) {
    items[index] = prefix + name;
  } else {
    items << prefix + name;
  }
  CorrectsString = ToCommaText(items);
}

QString TPrintSettingMan::GetCorrectForLayers(const QString& layers) const {
  const QString prefix = layers + u'=';
  for (const QString& item : FromCommaText(CorrectsString))
    if (item.startsWith(prefix)) return item.mid(prefix.size());
  return {};
}

bool TPrintSettingMan::HasDocument() const {
  return FFrameFormulPrint != nullptr && FFrameFormulPrint->FormulData() != nullptr;
}

bool TPrintSettingMan::Modified() const {
  if (!HasDocument()) return false;
  QStringList now;
  WriteSettings(now);
  return now.join(u'\n') != OrgString || CurrentDevModeHex() != OrgDevHex;
}

void TPrintSettingMan::SetModified(bool value) {
  // Empty comparison texts force a difference, as WriteSettings yields at least the FPP line
  // whenever there is a frame.
  if (value) {
    OrgString.clear();
    OrgDevHex.clear();
  } else if (HasDocument()) {
    QStringList now;
    WriteSettings(now);
    OrgString = now.join(u'\n');
    OrgDevHex = CurrentDevModeHex();
  }
}

bool TPrintSettingMan::ModifiedDevMode() const { return OrgDevHex != CurrentDevModeHex(); }

void TPrintSettingMan::SetModifiedDevMode(bool value) {
  OrgDevHex = value ? QString() : CurrentDevModeHex();
}

}  // namespace app
