// The print frame's field-position corrections: the user's sets of each
// form, read from and stored through the host, which set each document
// prints with (kept on its sheets, so with the profile's per-form layout),
// and the commands that make, edit and delete sets in the host's editor.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/layout/corrections/fields_correct_editor.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/print/close_up_combo_box.h"
#include "app/layout/print/fields_correct_editor_window.h"
#include "app/layout/print/print_document_viewer.h"
#include "app/layout/print/printer_frame.h"
#include "app/layout/views/field_editors.h"
#include "app/layout/views/page_panel.h"

namespace app {

// Hands back one new window and the editor frame it holds, the pair that RunCorrectionEditor
// needs. The caller owns the window through AForm; AFrame is just a pointer taken from it and must
// not outlive it.
void NewFieldsCorrectEditorWindow(QWidget* Owner, TPlexo2VCLCustomFieldsCorrectFrame*& AFrame,
                                  QDialog*& AForm) {
  auto* window = new TFieldsCorrectPositionForm(Owner);
  AFrame = window->FieldsCorrectFrame();
  AForm = window;
}

// --- the storage channel ------------------------------------------------------------------

QByteArray TPlexo2VCLCustomPrinterFrame::TFrameDataStore::LoadData(const QString& dataID,
                                                                   TDataTransferType dataType) {
  // The host fills this array through the reference. Without a handler it stays empty, so a caller
  // cannot tell "nothing stored" from "no storage channel" by the result.
  QByteArray data;
  if (FFrame.FOnDataTransfer) FFrame.FOnDataTransfer(&FFrame, dataID, data, dataType, dta_Load);
  return data;
}

void TPlexo2VCLCustomPrinterFrame::TFrameDataStore::SaveData(const QString& dataID,
                                                             TDataTransferType dataType,
                                                             const QByteArray& data) {
  // The event takes its data as a non-const reference because loading writes into it, so saving
  // passes a local copy and the caller's array stays untouched.
  QByteArray copy = data;
  if (FFrame.FOnDataTransfer) FFrame.FOnDataTransfer(&FFrame, dataID, copy, dataType, dta_Save);
}

void TPlexo2VCLCustomPrinterFrame::TFrameDataStore::DeleteData(const QString& dataID,
                                                               TDataTransferType dataType) {
  // Deleting has no data to pass; the empty array is there because the event needs something to
  // bind its reference to.
  QByteArray none;
  if (FFrame.FOnDataTransfer) FFrame.FOnDataTransfer(&FFrame, dataID, none, dataType, dta_Delete);
}

// --- controls and menus -------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::BuildCorrectionControls(QGridLayout& Grid, int& Row) {
  // Row holds the last row in use and is advanced before each use. With Row at 4 on entry the
  // label goes to row 5 and the combo line to row 6, and the caller gets 6 back.
  Grid.addWidget(new QLabel(QStringLiteral("Korekta rozmieszczenia pól formularza:"), this), ++Row,
                 0, 1, 2);
  cb_CorrectFieldList = new TCloseUpComboBox(this);
  cb_CorrectFieldList->setEditable(false);
  b_CorrectFieldListMenu = new QPushButton(QStringLiteral("▼"), this);
  auto* line = new QHBoxLayout;
  line->addWidget(cb_CorrectFieldList, 1);
  line->addWidget(b_CorrectFieldListMenu);
  Grid.addLayout(line, ++Row, 0, 1, 2);

  CorrectFieldListMenu = new QMenu(this);
  m2_FieldCorrectInfo1 =
      CorrectFieldListMenu->addMenu(QStringLiteral("Wskaż formularz dla korekty"));
  // Hidden until UpdateCorrectionMenus finds that no single form can be assumed and the user has
  // to pick one.
  m2_FieldCorrectInfo1->menuAction()->setVisible(false);
  CorrectFieldListMenu->setDefaultAction(m2_FieldCorrectInfo1->menuAction());
  m2_FieldCorrectNew = CorrectFieldListMenu->addAction(QStringLiteral("Twórz nową korektę"));
  m2_FieldCorrectDuplicate =
      CorrectFieldListMenu->addAction(QStringLiteral("Twórz nową korektę na podstawie wybranej"));
  m2_FieldCorrectEdit = CorrectFieldListMenu->addAction(QStringLiteral("Edytuj korektę"));
  m2_FieldCorrectDelete = CorrectFieldListMenu->addMenu(QStringLiteral("Usuń korektę"));

  // The activated signal comes from a user's choice and not from setCurrentIndex, so refilling the
  // combo in code does not store a choice.
  QObject::connect(cb_CorrectFieldList, &QComboBox::activated, this,
                   [this] { cb_CorrectFieldListChange(); });
  // The colour a menu gave the combo goes when it closes.
  QObject::connect(cb_CorrectFieldList, &QComboBox::activated, this,
                   [this] { cb_CorrectFieldList->setPalette(QPalette()); });
  // Opening the menu by its button drops a pending request to choose a set. Picking a form from it
  // then leads back to this menu and not to the combo.
  QObject::connect(b_CorrectFieldListMenu, &QPushButton::clicked, this, [this] {
    FMialBycWyborKorekty = false;
    CorrectFieldListMenu->popup(
        b_CorrectFieldListMenu->mapToGlobal(QPoint(-100, b_CorrectFieldListMenu->height())));
  });
  // The submenus are filled as they open, because the tabs, the selected document and the list of
  // sets can change between two openings.
  QObject::connect(m2_FieldCorrectInfo1, &QMenu::aboutToShow, this,
                   [this] { FillPickFormMenu(m2_FieldCorrectInfo1, true); });
  QObject::connect(m2_FieldCorrectNew, &QAction::triggered, this,
                   [this] { m_FieldCorrectNewClick(false); });
  QObject::connect(m2_FieldCorrectDuplicate, &QAction::triggered, this,
                   [this] { m_FieldCorrectNewClick(true); });
  QObject::connect(m2_FieldCorrectEdit, &QAction::triggered, this,
                   [this] { m_FieldCorrectEditClick(); });
  QObject::connect(m2_FieldCorrectDelete, &QMenu::aboutToShow, this,
                   [this] { FillDeleteCorrectionMenu(m2_FieldCorrectDelete); });
}

// Builds the main menu's counterpart of the button menu. Both sets of actions call the same
// methods, and UpdateCorrectionMenus enables them in pairs, so a command added to one menu belongs
// in the other and in that method too.
void TPlexo2VCLCustomPrinterFrame::BuildCorrectionsMenu(QMenu& Page) {
  m_CorrectFields = Page.addMenu(QStringLiteral("Korekta pól"));
  m_FieldCorrectInfo1 = m_CorrectFields->addMenu(QStringLiteral("Wskaż formularz dla korekty"));
  m_FieldCorrectSelect =
      m_CorrectFields->addAction(QStringLiteral("Wybierz korektę pól formularza"));
  m_FieldCorrectNew = m_CorrectFields->addAction(QStringLiteral("Twórz nową korektę"));
  m_FieldCorrectDuplicate =
      m_CorrectFields->addAction(QStringLiteral("Twórz nową korektę na podstawie wybranej"));
  m_FieldCorrectEdit = m_CorrectFields->addAction(QStringLiteral("Edytuj korektę"));
  m_FieldCorrectDelete = m_CorrectFields->addMenu(QStringLiteral("Usuń korektę"));
  // The flag may still be set from a form menu that cb_CorrectFieldListChange opened and the user
  // dismissed, so it is cleared before this menu is used.
  QObject::connect(m_CorrectFields, &QMenu::aboutToShow, this, [this] {
    FMialBycWyborKorekty = false;
    UpdateCorrectionMenus();
  });
  QObject::connect(m_FieldCorrectInfo1, &QMenu::aboutToShow, this,
                   [this] { FillPickFormMenu(m_FieldCorrectInfo1, false); });
  QObject::connect(m_FieldCorrectSelect, &QAction::triggered, this,
                   [this] { FocusMarked(cb_CorrectFieldList); });
  QObject::connect(m_FieldCorrectNew, &QAction::triggered, this,
                   [this] { m_FieldCorrectNewClick(false); });
  QObject::connect(m_FieldCorrectDuplicate, &QAction::triggered, this,
                   [this] { m_FieldCorrectNewClick(true); });
  QObject::connect(m_FieldCorrectEdit, &QAction::triggered, this,
                   [this] { m_FieldCorrectEditClick(); });
  QObject::connect(m_FieldCorrectDelete, &QMenu::aboutToShow, this,
                   [this] { FillDeleteCorrectionMenu(m_FieldCorrectDelete); });
}

// Lists the document tabs as forms to pick. Picking one selects its tab and then takes the user
// back to where the pick was asked for: the run menu when Popup is false, the combo or the button
// menu when it is true.
void TPlexo2VCLCustomPrinterFrame::FillPickFormMenu(QMenu* Menu, bool Popup) {
  Menu->clear();
  for (int t = 0; t < tc_Document->count(); ++t) {
    if (tc_Document->tabData(t).value<void*>() == nullptr) continue;  // "Wszystkie"
    QAction* a = Menu->addAction(tc_Document->tabText(t));
    a->setCheckable(true);
    a->setChecked(t == tc_Document->currentIndex());
    // The lambda runs after this method has returned, so the tab index and Popup are captured by
    // value. The index fits the tabs as they were when the menu was filled, which happens at each
    // opening.
    QObject::connect(a, &QAction::triggered, this, [this, t, Popup] {
      tc_Document->setCurrentIndex(t);
      if (!Popup) {
        // Reopening a menu waits for the event loop, so that the handling of the current menu's
        // click ends first.
        QTimer::singleShot(0, this, [this] { PopupRunMenu(); });
      } else if (FMialBycWyborKorekty) {
        // The user had come from the combo, so the pick continues there: this action focuses the
        // combo through FocusMarked.
        m_FieldCorrectSelect->trigger();
      } else {
        // Clicking the button in code reuses its handler, which opens the correction menu again,
        // now with the picked form selected.
        QTimer::singleShot(0, this, [this] { b_CorrectFieldListMenu->click(); });
      }
      // The request to choose a set holds for one pick.
      FMialBycWyborKorekty = false;
    });
  }
}

// Offers the sets of the process-wide list, whichever form they belong to. The check mark shows
// the set that the selected document prints with; with no document selected, chosen is empty and
// nothing is checked.
void TPlexo2VCLCustomPrinterFrame::FillDeleteCorrectionMenu(QMenu* Menu) {
  Menu->clear();
  TPlexo2FormulData* selected = SelectedDocument();
  const QString chosen =
      selected != nullptr ? BasicPagesSetup().GetFieldCorrectID(selected->DocumentID()) : QString();
  if (HasGlobalFieldsCorrectList()) {
    const TPlexo2FieldsCorrectList& global = GetGlobalFieldsCorrectList();
    for (int i = 0; i < global.Count(); ++i) {
      TPlexo2CustomFieldsCorrect* set = global.FieldsCorrect(i);
      QAction* a = Menu->addAction(set->Title());
      a->setCheckable(true);
      a->setChecked(!chosen.isEmpty() && set->FieldsCorrectID() == chosen);
      // The position in the list is captured, not the set. It holds as long as the list does not
      // change while the menu is open, and m_DeletecorrectClick checks its range again.
      QObject::connect(a, &QAction::triggered, this, [this, i] { m_DeletecorrectClick(i); });
    }
  }
  // The placeholder has no handler, so choosing it does nothing.
  if (Menu->isEmpty()) Menu->addAction(QStringLiteral("- Brak korekt do usunięcia -"));
}

// --- the user's sets ---------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::LoadUserFieldsCorrect() {
  // Clearing comes before the handler check, so without a storage channel the frame ends up with
  // no user sets and not with those of an earlier load.
  FUserFieldsCorrects->ClearLoadedUserFieldsCorrect();
  if (!FOnDataTransfer) return;
  FUserFieldsCorrects->LoadUserFieldsCorrect(Formuls());
}

void TPlexo2VCLCustomPrinterFrame::ClearLoadedUserFieldsCorrect() {
  FUserFieldsCorrects->ClearLoadedUserFieldsCorrect();
}

void TPlexo2VCLCustomPrinterFrame::SaveUserFieldsCorrect(const QString& Symbol,
                                                         const QString& Version) {
  if (FOnDataTransfer) FUserFieldsCorrects->SaveUserFieldsCorrect(Symbol, Version);
}

bool TPlexo2VCLCustomPrinterFrame::UserFieldsCorrectTitleExists(const QString& Title) const {
  return FUserFieldsCorrects->UserFieldsCorrectTitleExists(Title);
}

// Gives null without forms, without documents, or when the documents differ in design. Callers
// take null to mean that the user must pick a form first.
TPlexo2FormulDesign* TPlexo2VCLCustomPrinterFrame::OfferedDesign() const {
  TPlexo2VCLFormuls* f = Formuls();
  if (f == nullptr) return nullptr;
  if (TPlexo2FormulData* selected = SelectedDocument()) return selected->FormulDesign();
  TPlexo2FormulDesign* design = nullptr;
  for (int i = 0; i < f->FormulDataCount(); ++i) {
    TPlexo2FormulDesign* d = f->GetFormulData(i)->FormulDesign();
    // The first document sets the design to compare with, even when it has none. Designs A, A give
    // A; A, B give null at the second document, and so do none, A.
    if (i == 0) {
      design = d;
    } else if (d != design) {
      return nullptr;
    }
  }
  return design;
}

// Rebuilds the items with signals blocked. The item that matches the document's stored choice is
// selected separately, in UpdateCorrectionMenus.
void TPlexo2VCLCustomPrinterFrame::Updatecb_CorrectFieldList() {
  const QSignalBlocker block(cb_CorrectFieldList);
  cb_CorrectFieldList->clear();
  if (Formuls() == nullptr) return;
  if (TPlexo2FormulDesign* design = OfferedDesign()) {
    const int count = design->FieldsCorrectCount();
    for (int i = 0; i < count; ++i)
      if (TPlexo2CustomFieldsCorrect* set = design->GetFieldsCorrect(i))
        cb_CorrectFieldList->addItem(set->Title(), set->FieldsCorrectID());
    if (count > 0) {
      // This item carries no ID as its data, so cb_CorrectFieldListChange reads an empty string
      // from it and stores that as "no correction".
      cb_CorrectFieldList->addItem(
          QStringLiteral(" - Bez korekty rozmieszczenia pól formularza - "));
    } else {
      cb_CorrectFieldList->addItem(
          QStringLiteral("Dla wybranego formularza brak dostępnych korekt pól."));
      cb_CorrectFieldList->setCurrentIndex(0);
    }
    cb_CorrectFieldList->setToolTip(QString());
  } else {
    cb_CorrectFieldList->addItem(
        QStringLiteral("Zaznaczono \"Wszystkie\" - wskaż formularz do korekty."));
    cb_CorrectFieldList->setToolTip(
        QStringLiteral("Wybór korekty nie jest możliwy w zakładce \"wszystkie\""));
  }
}

void TPlexo2VCLCustomPrinterFrame::UpdateFieldCorrect() {
  // Corrections fit the data to pre-printed paper: with anything but the
  // data on the page they would only disturb the drawing.
  const bool onlyData = PrintDocumentViewer->OnlyDataLayer();
  // Each panel looks up the choice of its own document, so pages of different forms in one preview
  // can show different sets.
  TPagesSetup& basic = BasicPagesSetup();
  for (int i = 0; i < PrintDocumentViewer->PagePanelsCount(); ++i) {
    TPlexo2VCLCustomPagePanel* panel = PrintDocumentViewer->GetPagePanels(i);
    // An empty ID takes the correction off the panel alone. The choice in the setup stays, and the
    // next call with just the data layer shown brings it back.
    panel->SetFieldsCorrectID(onlyData ? basic.GetFieldCorrectID(panel->FormulDataID())
                                       : QString());
  }
}

void TPlexo2VCLCustomPrinterFrame::cb_CorrectFieldListChange() {
  TPlexo2VCLFormuls* f = Formuls();
  if (IsUpdateFrame || f == nullptr) return;
  TPlexo2FormulData* selected = SelectedDocument();
  if (selected == nullptr) {
    // A set belongs to one form: the user picks the form first.
    {
      // The chosen item is a notice and not a set, so the combo is emptied.
      const QSignalBlocker block(cb_CorrectFieldList);
      cb_CorrectFieldList->setCurrentIndex(-1);
    }
    // The menu is opened directly and not by clicking its button, because the button's handler
    // would clear the flag set below and the pick would no longer lead back to the combo.
    QTimer::singleShot(0, this, [this] {
      CorrectFieldListMenu->popup(
          b_CorrectFieldListMenu->mapToGlobal(QPoint(-100, b_CorrectFieldListMenu->height())));
    });
    FMialBycWyborKorekty = true;
    return;
  }
  // The item without a set clears the choice.
  const QString id = cb_CorrectFieldList->currentData().toString();
  TPagesSetup* setup = NewPagesSetup(false);
  // The choice is stored per document but goes to all documents with the selected one's
  // definition. With two documents of one form and a third of another, choosing for the first also
  // sets the second and leaves the third alone.
  for (int i = 0; i < f->FormulDataCount(); ++i) {
    TPlexo2FormulData* d = f->GetFormulData(i);
    if (d->FormulDefinition() == selected->FormulDefinition())
      setup->SetFieldCorrectID(d->DocumentID(), id);
  }
  // The panels take the new IDs from the setup filled above, so this has to come after the loop
  // and before the repaint.
  UpdateFieldCorrect();
  UpdateFrame();
  RepaintViewer(true);
}

void TPlexo2VCLCustomPrinterFrame::UpdateCorrectionMenus() {
  TPlexo2FormulData* selected = SelectedDocument();
  // The document whose choice the menus reflect: the selected one, or the first when all documents
  // share a design. If neither exists, the menus show the submenu for picking a form.
  TPlexo2FormulData* d = selected;
  if (d == nullptr && OfferedDesign() != nullptr && Formuls() != nullptr &&
      Formuls()->FormulDataCount() > 0)
    d = Formuls()->GetFormulData(0);
  const bool pick = selected == nullptr && d == nullptr;
  bool duplicate = false;
  bool edit = false;
  bool create = selected != nullptr || d != nullptr;
  const QString id = d != nullptr ? BasicPagesSetup().GetFieldCorrectID(d->DocumentID()) : "";
  {
    const QSignalBlocker block(cb_CorrectFieldList);
    if (d != nullptr && !id.isEmpty()) {
      // A stored ID that the combo does not list gives -1 here, which leaves the combo without a
      // current item.
      cb_CorrectFieldList->setCurrentIndex(cb_CorrectFieldList->findData(id));
      // Editing is enabled for a set found among the user's loaded ones, while duplicating needs
      // just a stored choice.
      edit = FUserFieldsCorrects->Loaded().FieldsCorrectByID(id) != nullptr;
      duplicate = true;
      create = true;
    } else {
      cb_CorrectFieldList->setCurrentIndex(-1);
    }
  }
  // Deleting depends on the process-wide list and not on the selected form, to match what
  // FillDeleteCorrectionMenu lists.
  const bool anySet = HasGlobalFieldsCorrectList() && GetGlobalFieldsCorrectList().Count() > 0;
  for (QMenu* info : {m2_FieldCorrectInfo1, m_FieldCorrectInfo1})
    info->menuAction()->setVisible(pick);
  for (QAction* a : {m2_FieldCorrectNew, m_FieldCorrectNew}) a->setEnabled(create);
  for (QAction* a : {m2_FieldCorrectDuplicate, m_FieldCorrectDuplicate}) a->setEnabled(duplicate);
  for (QAction* a : {m2_FieldCorrectEdit, m_FieldCorrectEdit}) a->setEnabled(edit);
  for (QMenu* del : {m2_FieldCorrectDelete, m_FieldCorrectDelete})
    del->menuAction()->setEnabled(anySet);
  m_FieldCorrectSelect->setEnabled(!pick);
}

// --- the editor ---------------------------------------------------------------------------

void TPlexo2VCLCustomPrinterFrame::RunCorrectionEditor(TPlexo2VCLCustomFieldsCorrectFrame* Frame,
                                                       QDialog* Form,
                                                       TPlexo2CustomFieldsCorrect* Set,
                                                       TPlexo2FormulData* Data) {
  // The window is the frame's from here on: it goes when the editor closes.
  const std::unique_ptr<QDialog> owned(Form);
  const TPlexo2Ref<TPlexo2CustomFieldsCorrect> hold(Set);
  // These are the editor's own documents, separate from the frame's. Their definition handler is
  // installed before LoadFromStrings below, so that it is in place if loading asks for the form's
  // definition.
  TPlexo2VCLFormuls* editorFormuls = Frame->Formuls();
  // The editor works on its own copy of the form's definition.
  editorFormuls->SetOnGetFormulDefinition([this](TPlexo2BasicComponent*, const QString& symbol,
                                                 const QString& version,
                                                 TPlexo2FormulDefinition*& definition) {
    // The result stays null when no form matches or its text fails to load. The loop also ends at
    // once when the frame has no forms.
    definition = nullptr;
    TPlexo2VCLFormuls* f = Formuls();
    for (int i = 0; f != nullptr && i < f->FormulDefCount() && definition == nullptr; ++i) {
      TPlexo2FormulDefinition* source = f->GetFormulDef(i);
      // Symbol and version must both match, as two versions of one form can be loaded side by
      // side.
      if (source == nullptr || source->Symbol() != symbol || source->Version() != version) continue;
      QString text = source->LoadedXML();
      // Text without an XML declaration is taken as a fragment and gets a declaration and a root
      // element around it; text that starts with one goes through unchanged.
      if (!text.startsWith(QStringLiteral("<?xml")))
        text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") + text +
               QStringLiteral("</root>");
      auto copy = std::make_unique<TPlexo2FormulDefinition>();
      // On success the copy is released to whoever asked for the definition. On failure it is
      // destroyed here and the search goes on with the next definition.
      if (copy->LoadFromStrings({text})) definition = copy.release();
    }
  });
  // The handler keeps a bare pointer to the frame. That holds because the window is destroyed only
  // when this method returns, after the dialog has closed.
  Frame->SetOnSaveCorrect([this, Frame](QObject*) { FieldsCorrectSaved(Frame); });
  // The editor's document is built from what GetDocDataHeaderXML returns for Data, wrapped in a
  // root element to make it one XML document.
  editorFormuls->LoadFromStrings(
      {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") +
       GetDocDataHeaderXML(Data) + QStringLiteral("</root>")});
  Frame->SetFieldsCorrect(Set);
  Frame->Init();
  DialogService().ExecDialog(*Form);
}

void TPlexo2VCLCustomPrinterFrame::m_FieldCorrectNewClick(bool Duplicate) {
  TPlexo2FormulData* selected = SelectedDocument();
  if (selected == nullptr || selected->FormulDefinition() == nullptr) return;
  TPlexo2VCLCustomFieldsCorrectFrame* frame = nullptr;
  QDialog* form = nullptr;
  // The host is asked for its editor before a set is made, so a host without one leaves the user's
  // list as it was.
  if (FOnGetFieldsCorrectEditorFrame) FOnGetFieldsCorrectEditorFrame(this, frame, form);
  if (frame == nullptr || form == nullptr) return;
  TPlexo2FormulDesign* design = selected->FormulDesign();
  TPlexo2FieldsCorrect* set = FUserFieldsCorrects->NewUserFieldsCorrect(
      design, selected->FormulDefinition()->ShortCaption());
  if (Duplicate) {
    const QString chosen = BasicPagesSetup().GetFieldCorrectID(selected->DocumentID());
    // The user's loaded sets are searched first, then those of the form's design, so either kind
    // can serve as the source. If neither has the ID, the new set stays as it was made.
    TPlexo2CustomFieldsCorrect* source = FUserFieldsCorrects->Loaded().FieldsCorrectByID(chosen);
    if (source == nullptr && design != nullptr) source = design->FieldsCorrectByID(chosen);
    if (source != nullptr && !chosen.isEmpty()) {
      // AssignTo may overwrite the new set's ID and title, so both are kept and put back. With the
      // source's ID the two sets could not be told apart where sets are looked up by ID.
      const QString id = set->FieldsCorrectID();
      const QString title = set->Title();
      source->AssignTo(set);
      set->SetFieldsCorrectID(id);
      set->SetTitle(title);
    }
  }
  RunCorrectionEditor(frame, form, set, selected);
}

void TPlexo2VCLCustomPrinterFrame::m_FieldCorrectEditClick() {
  TPlexo2FormulData* selected = SelectedDocument();
  if (selected == nullptr || selected->FormulDefinition() == nullptr) return;
  TPlexo2VCLCustomFieldsCorrectFrame* frame = nullptr;
  QDialog* form = nullptr;
  if (FOnGetFieldsCorrectEditorFrame) FOnGetFieldsCorrectEditorFrame(this, frame, form);
  if (frame == nullptr || form == nullptr) return;
  const QString chosen = BasicPagesSetup().GetFieldCorrectID(selected->DocumentID());
  TPlexo2CustomFieldsCorrect* set = FUserFieldsCorrects->Loaded().FieldsCorrectByID(chosen);
  TPlexo2FormulDesign* design = selected->FormulDesign();
  // Reached when the choice is not among the user's loaded sets. Without a choice, set stays null
  // and the method ends below without opening the editor.
  if (set == nullptr && design != nullptr && !chosen.isEmpty()) {
    // A set of the layout itself is edited as a user's copy of it.
    if (TPlexo2CustomFieldsCorrect* source = design->FieldsCorrectByID(chosen)) {
      TPlexo2FieldsCorrect* copy = FUserFieldsCorrects->NewUserFieldsCorrect(
          design, selected->FormulDefinition()->ShortCaption());
      const QString id = copy->FieldsCorrectID();
      const QString title = copy->Title();
      source->AssignTo(copy);
      copy->SetFieldsCorrectID(id);
      copy->SetTitle(title);
      // From here the editor works on the copy. The document keeps the ID of the layout's set
      // until a save runs FieldsCorrectSaved, which stores the copy's ID for it.
      set = copy;
    }
  }
  if (set == nullptr) {
    // RunCorrectionEditor, which would take over the window, is not reached on this path, so the
    // window is deleted here.
    delete form;
    return;
  }
  RunCorrectionEditor(frame, form, set, selected);
}

// Runs from the editor's save handler while its window is still open. The order matters: the set
// is stored, the selected document switches to it, and then the combo, the preview and the frame
// are refreshed from that state.
void TPlexo2VCLCustomPrinterFrame::FieldsCorrectSaved(TPlexo2VCLCustomFieldsCorrectFrame* Frame) {
  TPlexo2CustomFieldsCorrect* set = Frame != nullptr ? Frame->FieldsCorrect() : nullptr;
  if (!FOnDataTransfer || set == nullptr || set->FormulDesign() == nullptr) return;
  FUserFieldsCorrects->FieldsCorrectSaved(set);
  const QString id = set->FieldsCorrectID();
  if (TPlexo2FormulData* selected = SelectedDocument())
    NewPagesSetup(false)->SetFieldCorrectID(selected->DocumentID(), id);
  Updatecb_CorrectFieldList();
  // UpdateFieldCorrect has to follow this call: it gives each panel its own document's set, or
  // none when more than the data layer is shown.
  PrintDocumentViewer->SetFieldCorrectID(id);
  UpdateFieldCorrect();
  RepaintViewer(true);
  UpdateFrame();
}

void TPlexo2VCLCustomPrinterFrame::m_DeletecorrectClick(int Index) {
  if (!HasGlobalFieldsCorrectList()) return;
  TPlexo2FieldsCorrectList& global = GetGlobalFieldsCorrectList();
  if (Index < 0 || Index >= global.Count()) return;
  TPlexo2CustomFieldsCorrect* set = global.FieldsCorrect(Index);
  // The selected document's choice is cleared while the set is still there, because the comparison
  // reads the set's ID. After DeleteUserFieldsCorrect the pointer must not be used.
  TPlexo2FormulData* selected = SelectedDocument();
  if (selected != nullptr &&
      BasicPagesSetup().GetFieldCorrectID(selected->DocumentID()) == set->FieldsCorrectID())
    NewPagesSetup(false)->SetFieldCorrectID(selected->DocumentID(), QString());
  FUserFieldsCorrects->DeleteUserFieldsCorrect(set);
  // The combo is refilled first so that it no longer offers the deleted set, then the panels take
  // their IDs from the changed setup.
  Updatecb_CorrectFieldList();
  UpdateFieldCorrect();
  UpdateFrame();
}

}  // namespace app
