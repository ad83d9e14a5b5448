// Printers and print profiles of the classic preview: the printer lists,
// making sure the chosen printer works, loading the profile of the shown
// document and the profile commands.
#include <QComboBox>
#include <QRadioButton>

#include "app/controls/choosers/list_chooser.h"
#include "app/document/data/formul_data.h"
#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/print/classic/app_printer.h"
#include "app/print/classic/formul_print_frame.h"
#include "app/print/classic/print_setting_man.h"
#include "app/print/dialogs/print_info.h"

namespace app {

namespace {

// The earlier blocking state is put back instead of plain false, so a call made while the list is
// already blocked leaves it blocked. An index of -1 leaves the list with nothing selected.
void SelectInList(QComboBox* list, int index) {
  const bool old = list->blockSignals(true);
  list->setCurrentIndex(index);
  list->blockSignals(old);
}

}  // namespace

void TFrame_FormulPrint::SelectPrinterInLists() {
  SelectInList(c_PrinterList, AppPrinter().PrinterIndex());
  SelectInList(c_PrinterList2, AppPrinter().PrinterIndex());
}

// Rebuilds both lists while keeping the choice by name, since positions can shift: a printer shown
// at 1 is found at 2 once another is listed before it, and the printer index follows. If the name
// is gone, SyncSelectedPrinter falls back on the index AppPrinter holds.
void TFrame_FormulPrint::FillPrinterList() {
  // Read before the list is cleared, which would empty the current text.
  const QString remembered = c_PrinterList->currentText();
  TAppPrinter& printer = AppPrinter();
  printer.Refresh();
  {
    const bool old = c_PrinterList->blockSignals(true);
    c_PrinterList->clear();
    c_PrinterList->addItems(printer.Printers());
    c_PrinterList->blockSignals(old);
  }
  const int index = printer.Printers().indexOf(remembered);
  if (!remembered.isEmpty() && index >= 0) {
    SelectInList(c_PrinterList, index);
    if (printer.PrinterIndex() != index) printer.SetPrinterIndex(index);
    if (PrintSet && PrintSet->PrinterName().isEmpty()) PrintSet->SetPrinterName(remembered);
  }
  {
    const bool old = c_PrinterList2->blockSignals(true);
    c_PrinterList2->clear();
    c_PrinterList2->addItems(printer.Printers());
    c_PrinterList2->setCurrentIndex(c_PrinterList->currentIndex());
    c_PrinterList2->blockSignals(old);
  }
  SyncSelectedPrinter();
}

// Makes the list and PrintSet follow AppPrinter, then reloads the profile. Without a usable
// printer it stops before the profile is applied.
void TFrame_FormulPrint::SyncSelectedPrinter() {
  SelectInList(c_PrinterList, AppPrinter().PrinterIndex());
  if (PrintSet) PrintSet->SetPrinterName(AppPrinter().PrinterName());
  if (!EnsurePrinterDevMode()) return;
  ApplyProfile();
}

// Returns false for a name missing from the refreshed printers, with both lists already refilled
// by then. The index is set before the calls that follow, because SelectPrinterInLists and
// PrinterChanged read it back from AppPrinter.
bool TFrame_FormulPrint::DoSetupPrinter(const QString& name) {
  TAppPrinter& printer = AppPrinter();
  printer.Refresh();
  {
    const bool a = c_PrinterList->blockSignals(true), b = c_PrinterList2->blockSignals(true);
    c_PrinterList->clear();
    c_PrinterList->addItems(printer.Printers());
    c_PrinterList2->clear();
    c_PrinterList2->addItems(printer.Printers());
    c_PrinterList->blockSignals(a);
    c_PrinterList2->blockSignals(b);
  }
  const int index = printer.Printers().indexOf(name);
  if (index < 0) return false;
  printer.SetPrinterIndex(index);
  SelectPrinterInLists();
  PrinterChanged();
  EasyAdjustRefresh();
  return true;
}

// True means a printer is selected. The loop tests the index again after DoSetupPrinter instead of
// relying on its result. A cancelled dialog or an unknown name hands over to
// RecoverPrinterFailure, whose answer is final.
bool TFrame_FormulPrint::EnsurePrinterDevMode() {
  TAppPrinter& printer = AppPrinter();
  // Without any printer on the system there is nothing to choose from: the
  // preview shows the default paper and a print goes to a file, if any.
  if (printer.Printers().isEmpty()) return false;
  while (printer.PrinterIndex() < 0) {
    DialogService().MessageBox(
        Window() ? Window() : this,
        QStringLiteral("Wybrana drukarka jest nieaktywna !\nWybierz inną drukarkę."),
        QStringLiteral("Uwaga !"), MB_OK | MB_ICONERROR);
    QString name;
    if (!ExecutePrinterSelectDialog(name, Window()) || !DoSetupPrinter(name))
      return RecoverPrinterFailure();
  }
  return true;
}

// Asks until a printer is set up or the user cancels, which gives false. The index is read again
// at the end because DoSetupPrinter runs PrinterChanged, which can load a profile and switch
// printers once more.
bool TFrame_FormulPrint::RecoverPrinterFailure() {
  for (;;) {
    DialogService().MessageBox(
        Window() ? Window() : this,
        QStringLiteral(
            "Wystapił nieznany problem z inicjalizacją sterownika drukarki ! \nWybierz inną "
            "drukarkę."),
        QStringLiteral("Uwaga !"), MB_OK | MB_ICONERROR);
    QString name;
    if (!ExecutePrinterSelectDialog(name, Window())) return false;
    if (DoSetupPrinter(name)) break;
  }
  return AppPrinter().PrinterIndex() >= 0;
}

// The save question comes before the printer index changes, so that SavePrintParam still stores
// the device mode of the printer being left.
void TFrame_FormulPrint::PrinterChosen(int index) {
  TAppPrinter& printer = AppPrinter();
  if (index == printer.PrinterIndex()) return;
  switch (ProfileSaveQuery()) {
    case sq_Cancel:
      // The user's click has already moved the list, but AppPrinter still holds the old index, so
      // the lists are set back from it.
      SelectPrinterInLists();
      return;
    case sq_Save:
      SavePrintParam();
      break;
    case sq_none:
      break;
  }
  printer.SetPrinterIndex(index);
  if (!EnsurePrinterDevMode()) return;
  PrinterChanged();
}

// The profile is loaded again only when the printer's name differs from the one in PrintSet;
// otherwise the device mode is reset and the preview refreshed, nothing more.
void TFrame_FormulPrint::PrinterChanged() {
  TAppPrinter& printer = AppPrinter();
  printer.ResetDevMode();
  RefreshFormulPrinter();
  if (printer.PrinterIndex() >= 0 && PrintSet && printer.PrinterName() != PrintSet->PrinterName()) {
    PrintSet->SetPrinterName(printer.PrinterName());
    ApplyProfile();
  }
}

// An empty DevHex means the profile stores no device mode, and the printer's current one is left
// alone.
void TFrame_FormulPrint::ApplyStoredDevMode() {
  if (!EnsurePrinterDevMode()) return;
  if (!PrintSet || PrintSet->DevHex().isEmpty()) return;
  AppPrinter().SetDevMode(DevModeFromHex(PrintSet->DevHex()));
}

// Passes on the result of Load, on which ApplyProfile clears the page choice when it is false.
// With no printer, document or PrintSet there is nothing to load and the answer is true, so the
// page choice stays.
bool TFrame_FormulPrint::LoadProfileForDocument() {
  TAppPrinter& printer = AppPrinter();
  TFormulData* data = FormulData();
  if (printer.PrinterIndex() < 0 || data == nullptr || !PrintSet) return true;
  PrintSet->SetFormulSymbol(data->ProjectSymbol());
  bool result = false;
  // Raised only around Load and lowered on the throwing path too, so that a failed load does not
  // leave the frame in load mode.
  PrintSetLoadMode = true;
  try {
    result = PrintSet->Load();
  } catch (...) {
    PrintSetLoadMode = false;
    throw;
  }
  PrintSetLoadMode = false;
  // Read after Load but before the printer steps, so that SetOrientation can put it back whatever
  // a printer switch or a device mode did to it.
  const TPrinterOrientation orientation = FOrientation;
  const int index = printer.Printers().indexOf(PrintSet->PrinterName());
  // The profile names a printer that is not in the list: the current printer stays, and the device
  // mode stored for the other one is not applied.
  if (index < 0) {
    EnsurePrinterDevMode();
  } else {
    if (printer.PrinterIndex() != index) printer.SetPrinterIndex(index);
    EnsurePrinterDevMode();
    SelectInList(c_PrinterList, printer.PrinterIndex());
    if (FEasyPanelMode) SelectInList(c_PrinterList2, printer.PrinterIndex());
    ApplyStoredDevMode();
  }
  // The orientation of the settings text wins over a stored device mode's.
  SetOrientation(orientation);
  SelectCurrentProfile();
  ShowWaitPrint();
  return result;
}

// Loading comes first because the page text, the orientation and the redraw all take their values
// from what it leaves behind. The page field is filled with its signals blocked, so that this does
// not pass for typing.
void TFrame_FormulPrint::ApplyProfile() {
  if (!LoadProfileForDocument()) FormulPrinterSheet1->SetPages(QString());
  {
    const bool old = c_Pages->blockSignals(true);
    c_Pages->setText(FormulPrinterSheet1->Pages());
    c_Pages->blockSignals(old);
  }
  SetOrientation(AppPrinter().Orientation());
  RefreshFormulPrinter();
  UpdatePanelsScale(true);
  FormulPrinterSheet1->UpdateLayers();
  RefreshView();
}

// Each item carries its position in PrintSet as data, which SelectCurrentProfile searches for and
// ProfileChosen reads back. The list is left without a selection, so a caller has to select the
// profile afterwards.
void TFrame_FormulPrint::FillProfileList() {
  const bool old = c_ProfileList->blockSignals(true);
  c_ProfileList->clear();
  if (PrintSet)
    for (int i = 0; i < PrintSet->ProfileCount(); ++i)
      c_ProfileList->addItem(PrintSet->GetProfileName(i), i);
  // Adding the first item to an empty combo box selects it, which would show a profile nobody
  // chose.
  c_ProfileList->setCurrentIndex(-1);
  c_ProfileList->blockSignals(old);
}

// Goes from the profile's ID to its position and from there to the list item: if the third profile
// is current, position 2 is looked up in the item data. An ID that is not found leaves the
// selection as it was.
void TFrame_FormulPrint::SelectCurrentProfile() {
  if (!PrintSet) return;
  int position = -1;
  for (int i = 0; i < PrintSet->ProfileCount(); ++i)
    if (PrintSet->GetProfileID(i) == PrintSet->IdProfile()) position = i;
  if (position < 0) return;
  const int item = c_ProfileList->findData(position);
  if (item >= 0) SelectInList(c_ProfileList, item);
}

// sq_none covers both unchanged settings and the answer No, so callers carry on without saving in
// either case. Closing the question without an answer counts as Cancel. The window is shown and
// raised first, so that the question does not appear over a hidden or minimized one.
TSaveQuery TFrame_FormulPrint::ProfileSaveQuery() {
  if (!PrintSet || !PrintSet->Modified()) return sq_none;
  const QString name =
      PrintSet->Caption().isEmpty() ? QStringLiteral("Bez nazwy") : PrintSet->Caption();
  if (QWidget* w = Window()) {
    if (w->isHidden()) w->show();
    if (w->isMinimized()) w->showNormal();
    w->raise();
  }
  switch (DialogService().MessageBox(
      Window() ? Window() : this,
      QStringLiteral("Czy zapisać w profilu \"%1\" zmienione ustawienia wydruku?").arg(name),
      QStringLiteral("UWAGA!"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return sq_Save;
    case IDNO:
      return sq_none;
    default:
      return sq_Cancel;
  }
}

// The device mode is captured right before saving, so the profile gets the printer's present
// state. The list is rebuilt only if Save itself changed the caption; a caption changed before
// this call goes unnoticed here.
void TFrame_FormulPrint::SavePrintParam() {
  if (!PrintSet) return;
  const QString name = PrintSet->Caption();
  if (PrintSet->PrinterName().isEmpty() && AppPrinter().PrinterIndex() >= 0)
    PrintSet->SetPrinterName(AppPrinter().PrinterName());
  PrintSet->SetDevHex(TPrintSettingMan::CurrentDevModeHex());
  PrintSet->Save();
  if (PrintSet->Caption() != name) {
    FillProfileList();
    SelectCurrentProfile();
  }
}

// Each print job runs this before drawing, so the settings it prints with are also stored. The
// profile part is skipped while no printer name is known.
void TFrame_FormulPrint::ApplyParams() {
  GetApliParams()->Save();
  if (!PrintSet) return;
  if (PrintSet->PrinterName().isEmpty() && AppPrinter().PrinterIndex() >= 0)
    PrintSet->SetPrinterName(AppPrinter().PrinterName());
  if (PrintSet->PrinterName().isEmpty()) return;
  SavePrintParam();
  PrintSet->ReadProfiles();
  FillProfileList();
  SelectCurrentProfile();
}

// Unsaved changes are settled while PrintSet still holds the old profile's ID; after SetIdProfile
// a save would go into the newly chosen profile.
void TFrame_FormulPrint::ProfileChosen(int index) {
  if (!PrintSet || index < 0) return;
  const TSaveQuery answer = ProfileSaveQuery();
  if (answer == sq_Cancel) {
    SelectCurrentProfile();
    return;
  }
  if (answer == sq_Save) SavePrintParam();
  const int position = c_ProfileList->itemData(index).toInt();
  if (position < 0 || position >= PrintSet->ProfileCount()) return;
  PrintSet->SetIdProfile(PrintSet->GetProfileID(position));
  PrintSet->SetCaption(PrintSet->GetProfileName(position));
  // The previous profile's printer must not pass for this one's. If Load leaves the name blank, no
  // printer matches it and the current one stays.
  PrintSet->SetPrinterName(QString());
  ApplyProfile();
  SelectCurrentProfile();
}

void TFrame_FormulPrint::NewProfile() {
  if (!PrintSet) return;
  QString name;
  for (;;) {
    if (!InputQuery(this, QStringLiteral("Nowy profil ustawień wydruku"), QStringLiteral("Nazwa: "),
                    name))
      return;
    if (!name.isEmpty()) break;
    DialogService().MessageBox(
        this, QStringLiteral("Musisz wprowadzić nazwę nowego profilu ustawień wydruku!"),
        QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
  }
  PrintSet->New(name);
  // ApplyProfile loads settings and may replace the caption, so the caption is kept here and put
  // back before saving.
  const QString remembered = PrintSet->Caption();
  FillProfileList();
  ApplyProfile();
  PrintSet->SetCaption(remembered);
  SavePrintParam();
  SelectCurrentProfile();
}

void TFrame_FormulPrint::RenameProfile() {
  if (!PrintSet) return;
  QString name = PrintSet->Caption();
  for (;;) {
    if (!InputQuery(this, QStringLiteral("Zmiana nazwy profilu ustawień wydruku."),
                    QStringLiteral("Wprowadź nową nazwę."), name))
      return;
    if (!name.isEmpty()) break;
    DialogService().MessageBox(this, QStringLiteral("Nazwa nie może być pusta!"),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
  }
  PrintSet->SetCaption(name);
  SavePrintParam();
  // SavePrintParam takes its old name after SetCaption has run, so it sees no difference from this
  // rename, and the list has to be refilled here.
  FillProfileList();
  SelectCurrentProfile();
}

void TFrame_FormulPrint::DeleteProfile() {
  if (!PrintSet) return;
  if (PrintSet->ProfileCount() == 0) {
    DialogService().MessageBox(this, QStringLiteral("Nie ma profili do usunięcia."),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (PrintSet->Caption().isEmpty()) {
    DialogService().MessageBox(this,
                               QStringLiteral("Najpierw wybierz profil, który chcesz usunąć."),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (DialogService().MessageBox(
          this, QStringLiteral("Czy usunąć profil \"%1\"?").arg(PrintSet->Caption()),
          QStringLiteral("UWAGA!"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
    return;
  // As a destructor this runs even when Delete throws, so the view and the list are brought up to
  // date either way.
  struct TRefresh {
    TFrame_FormulPrint* frame;
    ~TRefresh() {
      frame->ApplyProfile();
      frame->FillProfileList();
      frame->SelectCurrentProfile();
    }
  } refresh{this};
  PrintSet->Delete();
}

// Takes on the ID of the source profile just long enough to load its settings, then returns to its
// own ID and caption and saves the result there.
void TFrame_FormulPrint::CopyProfile() {
  if (!PrintSet) return;
  if (PrintSet->ProfileCount() <= 1) {
    DialogService().MessageBox(this, QStringLiteral("Nie ma innych profili ustawień wydruku"),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Both lists grow in step, so the chosen row is also the index into ids. With profiles A, B, C
  // and B current, ids holds A and C, and row 1 means C.
  QStringList names, ids;
  for (int i = 0; i < PrintSet->ProfileCount(); ++i)
    if (PrintSet->GetProfileID(i) != PrintSet->IdProfile()) {
      names << PrintSet->GetProfileName(i);
      ids << PrintSet->GetProfileID(i);
    }
  const int chosen = SelectFromList(QStringLiteral("Wybór danych do skopiowania"), &names);
  if (chosen < 0 || chosen >= ids.size()) return;
  const QString id = PrintSet->IdProfile(), name = PrintSet->Caption();
  PrintSet->SetIdProfile(ids[chosen]);
  // Load is called directly, without the printer switch and stored device mode of
  // LoadProfileForDocument; SavePrintParam below then writes the current device mode into the
  // profile.
  if (!PrintSet->Load()) FormulPrinterSheet1->SetPages(QString());
  {
    const bool old = c_Pages->blockSignals(true);
    c_Pages->setText(FormulPrinterSheet1->Pages());
    c_Pages->blockSignals(old);
  }
  // Must come before SavePrintParam, or the save would go to the source profile.
  PrintSet->SetIdProfile(id);
  PrintSet->SetCaption(name);
  SetOrientation(AppPrinter().Orientation());
  RefreshFormulPrinter();
  UpdatePanelsScale(true);
  RefreshView();
  SavePrintParam();
}

void TFrame_FormulPrint::menu_ProfileResetClick() {
  if (!PrintSet) return;
  if (DialogService().MessageBox(
          this, QStringLiteral("Czy zastąpić Twoje ustawienia wydruku ustawieniami standardowymi?"),
          QStringLiteral("UWAGA!"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
    return;
  // Kept because erasing and loading again may change them; the standard settings are then saved
  // under the same ID and caption. Clearing the modified flag keeps ProfileSaveQuery from asking
  // about the reset.
  const QString name = PrintSet->Caption(), id = PrintSet->IdProfile();
  PrintSet->EraseProfile();
  ApplyProfile();
  PrintSet->SetIdProfile(id);
  PrintSet->SetCaption(name);
  PrintSet->Save();
  PrintSet->SetModified(false);
}

void TFrame_FormulPrint::WMSettingChange(const QString& section) {
  if (section.toUpper() != QStringLiteral("DEVICES")) return;
  TAppPrinter& printer = AppPrinter();
  printer.Refresh();
  bool differs = printer.Printers().size() != c_PrinterList->count();
  // The loop runs only when the counts are equal, so the index is valid in both lists. The order
  // counts too: A, B against B, A differs at 0 and causes a full refill.
  for (int i = 0; !differs && i < c_PrinterList->count(); ++i)
    differs = c_PrinterList->itemText(i) != printer.Printers()[i];
  if (differs)
    FillPrinterList();
  else
    SyncSelectedPrinter();
}

}  // namespace app
