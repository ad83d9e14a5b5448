// The print frame's profiles: which printer prints and with what settings,
// the list the user chooses from, and the per-form layouts each profile
// keeps. Everything is stored through the host.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QSignalBlocker>
#include <algorithm>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/encodings.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/print/close_up_combo_box.h"
#include "app/layout/print/print_document_viewer.h"
#include "app/layout/print/printer_frame.h"
#include "app/layout/print/profile_editor_form.h"

namespace app {
namespace {

// The quotes keep a search in the viewer's list of layers from matching part of a name: "A" in
// quotes is not found inside "AB" in quotes.
QString Quoted(const QString& symbol) { return QLatin1Char('"') + symbol + QLatin1Char('"'); }

// A document's sheets in a setup, at most `count` of them.
std::vector<int> SheetsOf(const TPagesSetup& setup, const QString& documentID, int count) {
  // The indexes come in ascending order. Loading and saving number the lines of a stored layout by
  // position in this list, so the order decides which sheet a line belongs to.
  std::vector<int> sheets;
  for (int i = 0; i < setup.Count() && static_cast<int>(sheets.size()) < count; ++i)
    if (setup.FormulDataID(i) == documentID) sheets.push_back(i);
  return sheets;
}

QPoint Corner(const TRect& r) { return {r.Left, r.Top}; }

// A stored layout keeps where each page stood on paper, but the form's
// print margins may have changed since it was stored: each page takes the
// form's current margins as its position and its correction makes up the
// difference, so the page prints where it did.
void MoveOntoPrintMargins(TPagesSetup& setup, int sheet, const TPlexo2FormulDefinition& def,
                          bool dual) {
  const int count = setup.PageCount(sheet);
  const bool firstEmpty = count > 0 && setup.PageDefID(sheet, 0) == 0;
  for (int k = 0; k < count; ++k) {
    const TPlexo2PageDefinition* page = def.PageDefByID(setup.PageDefID(sheet, k));
    if (page == nullptr) continue;
    // Position and correction together say where the page prints, and this sum must be taken
    // before either is changed. A page stored at 10 with a correction of 2 prints at 12; if the
    // margin is now 15, the correction becomes -3 and it still prints at 12.
    const QPoint printed = setup.PagePos(sheet, k) + setup.PagePosCorrect(sheet, k);
    QPoint pos = Corner(page->DefaultPrintMargins());
    if (dual) {
      // A lone second page is placed from where a single page stands.
      pos = Corner(page->DefaultPrintMarginsForDualMode());
      // The page definition number 0 in first place marks the missing first page. With a dual-mode
      // margin of 150 and a single-page margin of 10, the second page is then placed at 140.
      if (k > 0 && firstEmpty) pos -= Corner(page->DefaultPrintMargins());
    }
    setup.SetPagePos(sheet, k, pos);
    setup.SetPagePosCorrect(sheet, k, printed - pos);
  }
}

}  // namespace

// Row is advanced past the row of buttons, so the caller goes on from the last row used. The
// widgets and the menu have the frame as parent, which deletes them with itself.
void TPlexo2VCLCustomPrinterFrame::BuildProfileControls(QGridLayout& Grid, int& Row) {
  auto* label = new QLabel(QStringLiteral("Pro&fil:"), this);
  c_Printers = new TCloseUpComboBox(this);
  c_Printers->setEditable(false);
  label->setBuddy(c_Printers);
  b_printerSetup = new QPushButton(QStringLiteral("Ustawienia"), this);
  b_ProfileMenu = new QPushButton(QStringLiteral("▼"), this);
  ProfileMenu = new QMenu(this);
  m_ProfileNew = ProfileMenu->addAction(QStringLiteral("Nowy profil drukowania"));
  m_ProfileEdit = ProfileMenu->addAction(QStringLiteral("Edytuj aktualny profil"));
  m_ProfileReset =
      ProfileMenu->addAction(QStringLiteral("Resetuj ustawienia aktualnego profilu i formularzy"));
  m_ProfileDelete = ProfileMenu->addMenu(QStringLiteral("Usuń profil"));
  Grid.addWidget(label, Row, 0);
  Grid.addWidget(c_Printers, Row, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(b_printerSetup);
  buttons->addWidget(b_ProfileMenu);
  Grid.addLayout(buttons, ++Row, 1);

  // The activated signal comes from the user's choice and not from setCurrentIndex in code. The
  // item's position can serve as the profile's index because UpdatePrinters adds the items in the
  // order of the list.
  QObject::connect(c_Printers, &QComboBox::activated, this, [this](int index) {
    if (IsUpdateFrame || index < 0 || index >= FProfileList.Count()) return;
    SetProfileID(FProfileList.Info(index).ID);
    FAnyPagesArrange = false;
    UpdateFrame();
    RepaintViewer(true);
  });
  QObject::connect(b_printerSetup, &QPushButton::clicked, this, [this] { b_printerSetupClick(); });
  QObject::connect(b_ProfileMenu, &QPushButton::clicked, this, [this] {
    ProfileMenu->popup(b_ProfileMenu->mapToGlobal(QPoint(-100, b_ProfileMenu->height())));
  });
  QObject::connect(m_ProfileNew, &QAction::triggered, this, [this] { m_ProfileNewClick(); });
  QObject::connect(m_ProfileEdit, &QAction::triggered, this, [this] { m_ProfileEditClick(); });
  QObject::connect(m_ProfileReset, &QAction::triggered, this,
                   [this] { Resetujustawieniaaktualnegoprofilu1Click(); });
  // The submenu is filled each time it is about to open, because the profiles can change in
  // between.
  QObject::connect(m_ProfileDelete, &QMenu::aboutToShow, this,
                   [this] { FillDeleteProfileMenu(m_ProfileDelete); });
}

// Simple profiles are left out, as m_ProfileToDeleteClick refuses them too. Each action holds its
// profile's index by value, which is valid just as long as the list does not change; clearing the
// menu drops the actions with old indexes.
void TPlexo2VCLCustomPrinterFrame::FillDeleteProfileMenu(QMenu* Menu) {
  Menu->clear();
  for (int i = 0; i < FProfileList.Count(); ++i) {
    if (FProfileList.Info(i).Simple) continue;
    QAction* a = Menu->addAction(FProfileList.Name(i));
    a->setCheckable(true);
    a->setChecked(i == FProfileIndex);
    a->setData(i);
    QObject::connect(a, &QAction::triggered, this, [this, i] { m_ProfileToDeleteClick(i); });
  }
  // The notice is an entry without a handler, so choosing it does nothing.
  if (Menu->isEmpty()) Menu->addAction(QStringLiteral("- Brak profili do usunięcia -"));
}

// --- the list -----------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::ClearPrinters() {
  const QSignalBlocker block(c_Printers);
  c_Printers->clear();
}

// Rebuilds the profile list from the system's printers and the text kept by the host, then fills
// the box and makes the marked profile current. Without a host the stored text is empty and the
// printers alone are passed on.
void TPlexo2VCLCustomPrinterFrame::UpdatePrinters() {
  ClearPrinters();
  // A system that cannot name its default printer has none.
  const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
  QByteArray stored;
  if (FOnDataTransfer)
    FOnDataTransfer(this, QStringLiteral("ProfileList"), stored, dtt_PrinterProfile, dta_Load);
  FProfileList.Update(TKELT2LIBPrinter::PrinterNames(), defaultPrinter, stored);
  {
    const QSignalBlocker block(c_Printers);
    for (int i = 0; i < FProfileList.Count(); ++i) c_Printers->addItem(FProfileList.Name(i), i);
  }
  // The list marks the profile to be current; the frame makes it so.
  const int wanted = FProfileList.ProfileIndex();
  // A negative index means that the list marks no profile; the first one is taken then.
  SetProfileIndex(wanted < 0 ? 0 : wanted);
  // SetProfileIndex returns at once if the index has not changed, yet the box was emptied above
  // and has to be pointed at the current item in any case.
  SelectCurrentProfileItem();
  RepaintViewer(false);
}

// Gives a pointer into the list, not a copy, or null for an index outside it.
const TRProfileInfo* TPlexo2VCLCustomPrinterFrame::ProfileInfo(int Index) {
  if (Index < 0 || Index >= FProfileList.Count()) return nullptr;
  return &FProfileList.Info(Index);
}

QString TPlexo2VCLCustomPrinterFrame::ProfileID() const {
  if (FProfileIndex < 0 || FProfileIndex >= FProfileList.Count()) return {};
  return const_cast<TPrintProfileList&>(FProfileList).Info(FProfileIndex).ID;
}

// An ID that no profile has leaves the current profile as it is.
void TPlexo2VCLCustomPrinterFrame::SetProfileID(const QString& Value) {
  for (int i = 0; i < FProfileList.Count(); ++i)
    if (FProfileList.Info(i).ID == Value) {
      SetProfileIndex(i);
      return;
    }
}

void TPlexo2VCLCustomPrinterFrame::SelectCurrentProfileItem() {
  const QSignalBlocker block(c_Printers);
  c_Printers->setCurrentIndex(FProfileIndex);
}

// Makes a profile current and applies it: printer, settings, layouts and page order, in that
// sequence. The index already in force is a no-op, so a change made to the current profile itself
// must be applied by the caller, as m_ProfileEditClick does.
void TPlexo2VCLCustomPrinterFrame::SetProfileIndex(int Value) {
  if (Value == FProfileIndex || Value < 0 || Value >= FProfileList.Count()) return;
  // Set before anything is loaded, because LoadProfileData and the layout loading take the
  // profile's ID through this index.
  FProfileIndex = Value;
  FProfileList.SetProfileIndex(Value);
  // A profile that cannot be applied in full stays current with what was
  // applied.
  try {
    EmptySelection();
    if (TPlexo2VCLFormuls* f = Formuls())
      for (int i = 0; i < f->FormulDefCount(); ++i)
        if (TPlexo2FormulDefinition* def = f->GetFormulDef(i)) {
          // The pages texts on the definitions came with the previous profile. They are emptied
          // for both modes, or ArrangeOrderPages(false) below would take them for this profile's
          // own choice.
          def->SetPagesToPrint(false, QString());
          def->SetPagesToPrint(true, QString());
        }
    PrintDocumentViewer->ClearBasicPagesSetup();
    const TRProfileInfo& info = FProfileList.Info(Value);
    TKELT2LIBCustomPrinter* current = Printer();
    if (info.PrinterClass != nullptr &&
        (current == nullptr || FindPrinterClass(PrinterClassName(*current)) != info.PrinterClass))
      PrintDocumentViewer->SetPrinter(info.PrinterClass());
    // The printer must be in place before LoadProfileData, since SetProfileData compares its ID
    // and driver with those in the stored text.
    Printer()->SetID(info.PrinterID);
    LoadProfileData();
    PrintDocumentViewer->UpdatePrinter();
    // The layouts may bring a pages text with them, so they are loaded before the order is
    // arranged; ArrangeOrderPages(false) then leaves such a text in force.
    NewPagesSetup(false);
    ArrangeOrderPages(false);
    ClampVisiblePage();
  } catch (...) {
  }
  SelectCurrentProfileItem();
}

void TPlexo2VCLCustomPrinterFrame::SetProfileListData(const QByteArray& Value) {
  FProfileList.SetListData(Value);
  const int wanted = FProfileList.ProfileIndex();
  if (wanted >= 0) SetProfileIndex(wanted);
}

// --- the profile's own text -----------------------------------------------------------

QByteArray TPlexo2VCLCustomPrinterFrame::ProfileData() {
  // Collects the settings from the frame's fields and the viewer and adds the printer's own data.
  // A printer must be set, as it is used without a check.
  TProfileSettings s;
  s.DualPageMode = DualPageMode();
  s.OddFirstPrint = FOddFirstPrint;
  s.FormulsSeparate = FFormulsSeparate;
  s.StopAllPages = FStopAllPages;
  s.EvenInReverseOrderPrint = FEvenInReverseOrderPrint;
  s.CopiesNum = FCopiesNum;
  s.CopiesCollate = FCopiesCollate;
  s.PDFAutoLaunch = FPDFAutoLaunch;
  s.PDFOpenFolder = FPDFOpenFolder;
  s.LayersGiven = true;
  QStringList all;
  // An empty text means that no choice was made. The "x" that SetProfileData sets when no layer is
  // to print is not empty and matches no quoted symbol, so that choice is written out again as no
  // visible layers.
  const QString visible = PrintDocumentViewer->VisibleLayersSymbols();
  for (const QString& line : FLayers) {
    const QString symbol = line.section(QLatin1Char('='), 0, 0);
    all << symbol;
    // Nothing chosen yet: every layer is printed.
    if (visible.isEmpty() || visible.contains(Quoted(symbol), Qt::CaseInsensitive))
      s.VisibleLayers << symbol;
  }
  TKELT2LIBCustomPrinter* printer = Printer();
  return WriteProfileText(s, printer->ID(), printer->DriverID(), all, printer->PrinterData());
}

// Also used with an empty text, by the reset command and when the host has nothing stored; the
// settings are then whatever ReadProfileText gives for it. The dual mode is set as well, so a
// caller that needs a certain mode must set it again afterwards.
void TPlexo2VCLCustomPrinterFrame::SetProfileData(const QByteArray& Value) {
  const TProfileText t = ReadProfileText(Value);
  const TProfileSettings& s = t.Settings;
  SetDualPageMode(s.DualPageMode);
  FOddFirstPrint = s.OddFirstPrint;
  FFormulsSeparate = s.FormulsSeparate;
  FStopAllPages = s.StopAllPages;
  FEvenInReverseOrderPrint = s.EvenInReverseOrderPrint;
  FCopiesNum = s.CopiesNum;
  FCopiesCollate = s.CopiesCollate;
  FPDFAutoLaunch = s.PDFAutoLaunch;
  FPDFOpenFolder = s.PDFOpenFolder;
  QStringList layers;
  PrintDocumentViewer->GetLayers(layers, false);
  QStringList symbols;
  for (const QString& line : layers) {
    const QString symbol = line.section(QLatin1Char('='), 0, 0);
    // A text that says nothing about layers makes all of them visible.
    if (!s.LayersGiven || s.VisibleLayers.contains(symbol)) symbols << Quoted(symbol);
  }
  // Layers given but none of them printed: a symbol no layer has.
  PrintDocumentViewer->SetVisibleLayersSymbols(
      symbols.isEmpty() && s.LayersGiven && !layers.isEmpty() ? QStringLiteral("x")
                                                              : symbols.join(QLatin1Char(',')));
  if (!t.HasLines) return;
  // Settings of another printer, or of another version of its driver, do
  // not fit this one: they are passed over without a word.
  TKELT2LIBCustomPrinter* printer = Printer();
  // The printer is first asked to take the stored ID. The check after it catches both an ID that
  // was not accepted and a different driver, and in either case the printer data is left out.
  if (printer->ID() != t.PrinterID) printer->SetID(t.PrinterID);
  if (printer->ID() != t.PrinterID || printer->DriverID() != t.PrinterDriverID) return;
  if (!t.PrinterData.isEmpty()) printer->SetPrinterData(t.PrinterData);
}

void TPlexo2VCLCustomPrinterFrame::LoadProfileData() {
  const QString id = ProfileID();
  // The profile loaded last is not loaded again, which would undo settings changed since. Going
  // from one profile to another and back does load again, because just the last ID is remembered.
  if (!FOnDataTransfer || id.isEmpty() || id == FLastLoadProfileID) return;
  QByteArray data;
  FOnDataTransfer(this, id, data, dtt_PrinterProfile, dta_Load);
  SetProfileData(data);
  // Noted after the data has been applied: if that throws, the next attempt loads the profile
  // again.
  FLastLoadProfileID = id;
}

void TPlexo2VCLCustomPrinterFrame::SaveProfileData() {
  const QString id = ProfileID();
  if (!FOnDataTransfer || id.isEmpty()) return;
  QByteArray data = ProfileData();
  FOnDataTransfer(this, id, data, dtt_PrinterProfile, dta_Save);
  // The list is saved with each profile, so that a new, renamed or deleted profile reaches the
  // host before UpdatePrinters reads the list back.
  QByteArray list = ProfileListData();
  FOnDataTransfer(this, QStringLiteral("ProfileList"), list, dtt_PrinterProfile, dta_Save);
}

void TPlexo2VCLCustomPrinterFrame::StoreProfileAndLayout() {
  SaveProfileData();
  SaveFormulPrintSetup();
}

// --- per-form layouts -------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::LoadFormulPrintSetup(TPagesSetup& ASetup, bool NoDataLoad) {
  TPlexo2VCLFormuls* f = Formuls();
  if (f == nullptr || !FOnDataTransfer) return;
  const bool dual = DualPageMode();
  QStringList noted;
  for (int i = 0; i < f->FormulDataCount(); ++i) {
    TPlexo2FormulData* d = f->GetFormulData(i);
    TPlexo2FormulDefinition* def = d != nullptr ? d->FormulDefinition() : nullptr;
    if (def == nullptr) continue;
    const QString id = FormulPrintSetupID(ProfileID(), def->Symbol(), dual);
    const std::vector<int> sheets = SheetsOf(ASetup, d->DocumentID(), def->DefaultPageCount());
    // This holds for a document without sheets too, so such a document is noted and passed over
    // without asking the host.
    if (std::all_of(sheets.begin(), sheets.end(),
                    [&](int s) { return ASetup.LargePage(s)->IsDataLoaded; })) {
      noted << id;
      continue;
    }
    if (noted.contains(id)) continue;
    QByteArray data;
    // With NoDataLoad the data stays empty, and the check below leaves both the definition's pages
    // text and the sheets as they are.
    if (!NoDataLoad) FOnDataTransfer(this, id, data, dtt_FormulPrintSetup, dta_Load);
    noted << id;
    if (data.isEmpty()) continue;
    const QStringList lines = Utf8HexToLines(data);
    // A stored layout without a "PTP=" line empties the definition's pages text; one from an
    // earlier load does not stay behind.
    QString pages;
    for (const QString& line : lines)
      if (line.startsWith(QStringLiteral("PTP="))) pages = line.mid(4);
    def->SetPagesToPrint(dual, pages);
    def->SetPagesToPrintOld(dual, pages);
    for (std::size_t n = 0; n < sheets.size(); ++n) {
      if (ASetup.LargePage(sheets[n])->IsDataLoaded) continue;
      // The equals sign is part of the key, so the line for sheet 1 is not mistaken for that of
      // sheet 10: "10=" does not start with "1=".
      const QString key = QString::number(n + 1) + QLatin1Char('=');
      for (const QString& line : lines)
        if (line.startsWith(key)) {
          ASetup.SetPagesSetupData(sheets[n], line.mid(key.size()));
          MoveOntoPrintMargins(ASetup, sheets[n], *def, dual);
          break;
        }
    }
  }
}

// With a document selected, that one alone is saved, changed or not. Otherwise every document is
// looked at and those with a modified sheet are saved.
void TPlexo2VCLCustomPrinterFrame::SaveFormulPrintSetup() {
  TPlexo2VCLFormuls* f = Formuls();
  if (f == nullptr || !FOnDataTransfer) return;
  const bool dual = DualPageMode();
  TPagesSetup& basic = BasicPagesSetup();
  TPlexo2FormulData* selected = SelectedDocument();
  QStringList saved;
  for (int i = 0; i < f->FormulDataCount(); ++i) {
    TPlexo2FormulData* d = f->GetFormulData(i);
    if (selected != nullptr && d != selected) continue;
    TPlexo2FormulDefinition* def = d != nullptr ? d->FormulDefinition() : nullptr;
    if (def == nullptr) continue;
    const QString id = FormulPrintSetupID(ProfileID(), def->Symbol(), dual);
    // Documents of one form share one layout: the first one's.
    if (saved.contains(id)) continue;
    const int count = def->DefaultPageCount();
    const std::vector<int> sheets = SheetsOf(basic, d->DocumentID(), count);
    const bool changed = count > 0 && std::any_of(sheets.begin(), sheets.end(), [&](int s) {
                           return basic.LargePage(s)->LastModified();
                         });
    if (!changed && d != selected) continue;
    QStringList lines;
    for (std::size_t n = 0; n < sheets.size(); ++n) {
      lines << QString::number(n + 1) + QLatin1Char('=') + basic.PagesSetupData(sheets[n]);
      TRLargePages* sheet = basic.LargePage(sheets[n]);
      // Clearing the mark keeps the next save from writing an unchanged layout again, and counting
      // the sheet as loaded keeps LoadFormulPrintSetup from replacing it with stored data.
      sheet->ClearLastModified();
      sheet->IsDataLoaded = true;
    }
    if (lines.isEmpty()) continue;
    const QString pages = def->GetPagesToPrint(dual);
    lines.prepend(QStringLiteral("FV=") + def->Version());
    lines.prepend(QStringLiteral("FS=") + def->Symbol());
    // At least one sheet line is present here, so the list has three lines or more and the pages
    // text goes in fourth, after "FS=", "FV=" and "1=". Loading finds lines by how they begin, not
    // by where they stand.
    if (!pages.isEmpty()) lines.insert(std::min<qsizetype>(3, lines.size()), "PTP=" + pages);
    def->SetPagesToPrintOld(dual, pages);
    QByteArray data = LinesToUtf8Hex(lines);
    FOnDataTransfer(this, id, data, dtt_FormulPrintSetup, dta_Save);
    // Noted only after a save, so an unchanged document does not keep a later, changed one of the
    // same form from being saved.
    saved << id;
  }
}

// --- profile commands -------------------------------------------------------------------

std::unique_ptr<TPlexo2VCLProfileEditorForm> TPlexo2VCLCustomPrinterFrame::CreateProfileEditor() {
  // The editor offers the simple profiles alone, so positions in its box differ from those in
  // FProfileList. Each item therefore carries the profile's index as its data, and callers must go
  // by that.
  auto editor = std::make_unique<TPlexo2VCLProfileEditorForm>(this);
  for (int i = 0; i < FProfileList.Count(); ++i)
    if (FProfileList.Info(i).Simple) editor->c_Printers->addItem(FProfileList.Name(i), i);
  return editor;
}

void TPlexo2VCLCustomPrinterFrame::m_ProfileNewClick() {
  std::unique_ptr<TPlexo2VCLProfileEditorForm> editor = CreateProfileEditor();
  const QString printerID = FProfileIndex >= 0 ? FProfileList.Info(FProfileIndex).PrinterID : "";
  int preselected = -1;
  // The PDF file is never proposed: a new profile is mostly for a printer.
  for (int i = 1; i < editor->c_Printers->count() && preselected < 0; ++i)
    if (FProfileList.Info(editor->c_Printers->itemData(i).toInt()).PrinterID == printerID)
      preselected = i;
  // If no item fits, the index is -1: the box opens without a choice and the name is proposed from
  // an empty text.
  editor->c_Printers->setCurrentIndex(preselected);
  editor->e_ProfileName->setText(FProfileList.ProposeNewName(
      preselected >= 0 ? editor->c_Printers->itemText(preselected) : QString()));
  editor->setWindowTitle(QStringLiteral("Tworzenie nowego profilu drukowania"));
  if (DialogService().ExecDialog(*editor) != QDialog::Accepted) return;
  // Taken as a copy, because AddUserProfile changes the list it comes from.
  const TRProfileInfo chosen = FProfileList.Info(editor->c_Printers->currentData().toInt());
  const int index = FProfileList.AddUserProfile(editor->e_ProfileName->text(), chosen.PrinterID,
                                                chosen.PrinterClass);
  {
    // The item has to be in the box before SetProfileIndex, which ends by selecting it by its
    // index.
    const QSignalBlocker block(c_Printers);
    c_Printers->addItem(FProfileList.Name(index), index);
  }
  SetProfileIndex(index);
  // Has to come before UpdatePrinters, which builds the list anew from what the host returns.
  SaveProfileData();
  UpdatePrinters();
  UpdateFrame();
}

void TPlexo2VCLCustomPrinterFrame::m_ProfileEditClick() {
  if (FProfileIndex < 0 || FProfileList.Info(FProfileIndex).Simple) return;
  std::unique_ptr<TPlexo2VCLProfileEditorForm> editor = CreateProfileEditor();
  // A reference on purpose: the printer chosen in the dialog is written straight into the list's
  // entry further down.
  TRProfileInfo& info = FProfileList.Info(FProfileIndex);
  for (int i = 0; i < editor->c_Printers->count(); ++i)
    if (FProfileList.Info(editor->c_Printers->itemData(i).toInt()).PrinterID == info.PrinterID) {
      editor->c_Printers->setCurrentIndex(i);
      break;
    }
  editor->e_ProfileName->setText(c_Printers->currentText());
  editor->setWindowTitle(QStringLiteral("Edycja profilu drukowania"));
  if (DialogService().ExecDialog(*editor) != QDialog::Accepted) return;
  const TRProfileInfo chosen = FProfileList.Info(editor->c_Printers->currentData().toInt());
  info.PrinterID = chosen.PrinterID;
  info.PrinterClass = chosen.PrinterClass;
  FProfileList.SetName(FProfileIndex, editor->e_ProfileName->text());
  SaveProfileData();
  UpdatePrinters();
  SelectCurrentProfileItem();
  // The index has not changed, so SetProfileIndex applies nothing in this case. The printer the
  // profile now names is therefore put in place here, and the copies are taken from it.
  const TRProfileInfo& now = FProfileList.Info(FProfileIndex);
  TKELT2LIBCustomPrinter* printer = Printer();
  if (now.PrinterClass != nullptr &&
      FindPrinterClass(PrinterClassName(*printer)) != now.PrinterClass)
    PrintDocumentViewer->SetPrinter(now.PrinterClass());
  Printer()->SetID(now.PrinterID);
  FCopiesNum = Printer()->Copies();
  FCopiesCollate = Printer()->Collate();
  UpdateFrame();
  RepaintViewer(true);
}

void TPlexo2VCLCustomPrinterFrame::m_ProfileToDeleteClick(int Index) {
  if (Index < 0 || Index >= FProfileList.Count() || FProfileList.Info(Index).Simple) return;
  // The current profile is left before it is deleted: for the one before it or, if it is the
  // first, for the one after it.
  if (Index == FProfileIndex) SetProfileIndex(Index > 0 ? Index - 1 : Index + 1);
  FProfileList.DeleteProfile(Index);
  // The same profile stays current.
  if (Index < FProfileIndex) --FProfileIndex;
  SaveProfileData();
  UpdatePrinters();
  UpdateFrame();
}

// Resets the current profile and the stored layouts of the selected document, or of all documents
// if none is selected. Both modes are gone through because layouts are stored for each;
// single-page mode comes last and is the one left in force.
void TPlexo2VCLCustomPrinterFrame::Resetujustawieniaaktualnegoprofilu1Click() {
  TPlexo2VCLFormuls* f = Formuls();
  TPlexo2FormulData* selected = SelectedDocument();
  for (const bool dual : {true, false}) {
    SetDualPageMode(dual);
    BasicPagesSetup().Clear();
    EmptySelection();
    SetProfileData(QByteArray());
    SaveProfileData();
    // SetProfileData has just set the mode from the empty text, so the mode of this round is set
    // again before layouts are deleted and rebuilt.
    SetDualPageMode(dual);
    if (FOnDataTransfer && f != nullptr)
      for (int i = 0; i < f->FormulDataCount(); ++i) {
        TPlexo2FormulData* d = f->GetFormulData(i);
        if (selected != nullptr && d != selected) continue;
        TPlexo2FormulDefinition* def = d != nullptr ? d->FormulDefinition() : nullptr;
        if (def == nullptr) continue;
        QByteArray none;
        FOnDataTransfer(this, FormulPrintSetupID(ProfileID(), def->Symbol(), dual), none,
                        dtt_FormulPrintSetup, dta_Delete);
        def->SetPagesToPrint(dual, QString());
      }
    FPagesToPrint.clear();
    // True keeps the host from being asked, so the setup is built from the forms alone and not
    // from stored layouts.
    NewPagesSetup(true);
  }
  ArrangeOrderPages(true);
  ClampVisiblePage();
  UpdateFrame();
  RepaintViewer(true);
}

void TPlexo2VCLCustomPrinterFrame::b_printerSetupClick() {
  TKELT2LIBCustomPrinter* printer = Printer();
  if (printer == nullptr || FProfileIndex < 0) return;
  // The dialog is opened with the frame's present number of copies and collation. They are read
  // back from the printer once it is accepted, so both places show the same values.
  printer->SetCopies(e_CopiesCount->value());
  printer->SetCollate(c_Collate->isChecked());
  if (!printer->SetupDialogExecute(this)) return;
  TRProfileInfo& info = FProfileList.Info(FProfileIndex);
  // A profile whose ID is the printer's own stands for that printer, so choosing another one in
  // the dialog moves to the profile with that printer's ID. A profile with an ID of its own stays
  // current and takes over the new printer.
  if (info.ID != info.PrinterID)
    info.PrinterID = printer->ID();
  else
    SetProfileID(printer->ID());
  SelectCurrentProfileItem();
  // The printer is fetched anew because SetProfileID may have replaced the object that the local
  // pointer refers to.
  FCopiesNum = Printer()->Copies();
  FCopiesCollate = Printer()->Collate();
  UpdateFrame();
  RepaintViewer(true);
  SaveProfileData();
}

}  // namespace app
