// The forms of the set: adding and removing them, their page views and
// tabs, the current form following the selected tab, the order and
// captions of the tabs, and the calculation contexts of the forms.
#include <QApplication>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/fields/formul_field.h"
#include "app/document/help/field_help.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/source/source_element.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

TFormulScrollBox* ViewOfTab(const QTabBar* tabs, int index) {
  return qobject_cast<TFormulScrollBox*>(tabs->tabData(index).value<QObject*>());
}

}  // namespace

// --- adding a form -----------------------------------------------------------

TFormulData* TFrame_FormulWindow::CreateNewFormul(bool UserInterface) {
  auto owned = std::make_unique<TFormulData>();
  TFormulData* f = owned.get();
  f->SetFormulDataList(FFormulDataList.get());
  f->SetOnAfterActivate([this](TFormulData& d) {
    if (&d == FormulData0) {
      FillPagesList();
      FillFieldsList();
    }
    MenuUpdate(false);
  });
  f->SetOnAfterDeactivate([this](TFormulData&) { MenuUpdate(false); });
  f->DataLoadToVaxoCalc = DataLoadToVaxoCalc;
  f->DataLoadOnlyNoEmpty = DataLoadOnlyNoEmpty;
  f->NoShortLockVaxoCalc = NoShortLockVaxoCalc;
  AttachCaptionParams(*f);
  if (FReadOnly) f->SetReadOnlyData(true);
  FForms.push_back(std::move(owned));
  if (!UserInterface) return f;

  auto pv = std::make_unique<TPageView>();
  pv->View = std::make_unique<TFormulScrollBox>(p_Pages);
  TFormulScrollBox* view = pv->View.get();
  view->ColCount = FColCount;
  view->hide();
  view->SetTopMarg(FormulWindow1->TopMarg());
  view->SetLeftMarg(FormulWindow1->LeftMarg());
  view->SetPageNumberCaption(PageNumberLabel);
  view->SetPageNumberTemplate(FormulWindow1->PageNumberTemplate());
  view->setFrameShape(FormulWindow1->frameShape());
  view->setFocusPolicy(FormulWindow1->focusPolicy());
  view->OnScroll = [this](TFormulScrollBox& v) {
    if (&v != FormulWindow0) return;
    ShowCurrentInIcons();
    SelectActivePage();
  };
  static_cast<QGridLayout*>(p_Pages->layout())->addWidget(view, 0, 0);
  ConnectPagePopup(view);
  view->SetFormulData(f);
  const double scale = InitialScale();
  if (scale != 0) view->SetScale(scale);
  {
    // The new tab becomes current only through a tab change the caller
    // processes (or the control refresh runs).
    const QSignalBlocker block(TabControl);
    const int tab = TabControl->addTab(QString::number(TabControl->count() + 1));
    TabControl->setTabData(tab, QVariant::fromValue<QObject*>(view));
  }

  pv->Manager = std::make_unique<TFormulEditManager>(view);
  TFormulEditManager* m = pv->Manager.get();
  m->SetFormulData(view->EditedData());
  m->SetFormulScrollBox(view);
  m->EnterTab = false;
  m->OnChange = [this](TFormulEditManager* sender) {
    MenuUpdate(false);
    ControlBalloonLock = true;
    if (sender == FormulEditManager0) UpdateFieldHint();
  };
  m->OnChangeValue = [this](TFormulEditManager* sender) {
    CalcAfterChangeValue(sender);
    if (!NoUndoAdd) UndoTimer->start();
    MenuUpdate(false);
  };
  m->OnReadOnlyQuery = [this](TFormulEditManager*, bool& ro) { ReadOnlyQuery(ro); };
  m->OnFieldReadOnlyQuery = [this](TFormulEditManager*, const TEditedField* field, bool& ro,
                                   bool silent) {
    FieldReadOnlyQuery(TEditedFormulData::Unwrap(field), ro, silent);
  };
  m->OnFieldHelpExec = [this](TFormulEditManager* sender, TEditedField* field, bool& result) {
    result = FieldHelpExec(TEditedFormulData::Unwrap(field), sender);
  };
  m->OnAdderFieldExec = [this](TFormulEditManager*, TEditedField* field, bool& result) {
    result = AdderFieldExec(TEditedFormulData::Unwrap(field));
  };
  m->OnNoteFieldExec = [this](TFormulEditManager*, TEditedField* field, bool& result) {
    result = NoteFieldExec(TEditedFormulData::Unwrap(field));
  };
  m->OnBeforeOpenEditor = [this](TFormulEditManager* sender, TFieldPagePanel* panel,
                                 TEditedField* field, const QRect& r, QWidget*& control) {
    OpenSubFieldEditor(sender, panel, field, r, control);
  };
  BuildPositionAids(*m);
  FPageViews.push_back(std::move(pv));
  if (OnAfterCreateNewFormul) OnAfterCreateNewFormul(*this);
  return f;
}

// --- removing forms ----------------------------------------------------------

bool TFrame_FormulWindow::RemoveFormul(TFormulData* FormulData, bool AllKit) {
  if (FormulData == nullptr || FormulData == FFormulData1.get()) return false;
  TFormulScrollBox* view = FindWindowByFormulData(FormulData);
  int selected = -1;
  if (view != nullptr) {
    selected = TabControl->currentIndex();
    if (selected > 0) SelectTab(0);
  }
  const int tabsBefore = TabControl->count();
  if (AllKit && FormulData->MainDataCount() > 0) {
    TFormulData* top = FormulData;
    while (top->MainDataCount() > 0 && top->MainData(0) != nullptr) top = top->MainData(0);
    RemoveWithAttachments(top);
  } else if (AllKit) {
    RemoveWithAttachments(FormulData);
  } else {
    RemoveOneFormul(FormulData);
  }
  const bool removedTab = TabControl->count() < tabsBefore;
  if (view != nullptr) {
    if (TabControl->count() > 0) {
      ++FNoSetFocus;
      SelectTab(std::clamp(selected, 0, TabControl->count() - 1));
      --FNoSetFocus;
    } else if (!FDestroying) {
      TabControlChange();
      RefreshControls();
    }
  }
  return removedTab;
}

void TFrame_FormulWindow::RemoveWithAttachments(TFormulData* FormulData) {
  for (int i = FormulData->SubDataCount() - 1; i >= 0; --i) {
    TFormulData* sub = FormulData->SubData(i);
    if (sub != nullptr && sub != FormulData) RemoveWithAttachments(sub);
  }
  RemoveOneFormul(FormulData);
}

void TFrame_FormulWindow::RemoveOneFormul(TFormulData* FormulData) {
  auto owner = std::find_if(FForms.begin(), FForms.end(),
                            [FormulData](const auto& f) { return f.get() == FormulData; });
  // The last field-help menu points at a field and at its module's help
  // object: it must not outlive them.
  if (FFieldHelpShown) {
    FinalizeFieldHelp();
    FFieldHelpShown = false;
  }
  if (owner == FForms.end()) {
    FFormulDataList->RemoveData(FormulData);
    return;
  }
  // The page view and its edit manager go first: they observe the form.
  for (auto it = FPageViews.begin(); it != FPageViews.end(); ++it) {
    TFormulScrollBox* view = (*it)->View.get();
    if (view->FormulData() != FormulData) continue;
    if (view == FormulWindow0) {
      FormulWindow0 = nullptr;
      FormulData0 = nullptr;
      FormulEditManager0 = nullptr;
    }
    for (int t = 0; t < TabControl->count(); ++t) {
      if (ViewOfTab(TabControl, t) != view) continue;
      const QSignalBlocker block(TabControl);
      TabControl->removeTab(t);
      break;
    }
    DropTreeNodes(view);
    (*it)->Manager.reset();
    FPageViews.erase(it);
    break;
  }
  if (FormulData == FormulData0) {
    FormulWindow0 = nullptr;
    FormulData0 = nullptr;
    FormulEditManager0 = nullptr;
  }
  FCalcs.erase(
      std::remove_if(FCalcs.begin(), FCalcs.end(),
                     [FormulData](const auto& c) { return c->FormulData() == FormulData; }),
      FCalcs.end());
  if (ErrPanel->FormulData() == FormulData) ErrPanel->SetFormulData(nullptr);
  if (IconWindow->FormulData() == FormulData) IconWindow->SetFormulData(nullptr);
  // Found again: freeing the contexts may have changed the list.
  owner = std::find_if(FForms.begin(), FForms.end(),
                       [FormulData](const auto& f) { return f.get() == FormulData; });
  if (owner != FForms.end()) FForms.erase(owner);
}

void TFrame_FormulWindow::RemoveFormuls() {
  p_tree->hide();
  while (FFormulDataList->Count() > 0) RemoveFormul(FFormulDataList->GetFormulData(0), false);
  // Forms kept out of the list (none should be) go too.
  while (!FForms.empty()) RemoveOneFormul(FForms.front().get());
  FormulWindow0 = nullptr;
  FormulData0 = nullptr;
  FormulEditManager0 = nullptr;
  FFormulData1->ClipboardClear();
  FFormulData1->SetCaption(QString());
  if (!FDestroying) {
    if (TabControl->count() > 0) RefreshControls();
    ErrPanel->SetFormulData(nullptr);
    ErrPanel->UpdateErrors();
    ErrPanelNow();
  }
  if (OnAfterRemoveFormuls) OnAfterRemoveFormuls(*this);
}

bool TFrame_FormulWindow::StopEdit() {
  bool ok = true;
  for (const auto& pv : FPageViews)
    if (pv->Manager->IsEdit() && !pv->Manager->StopEdit()) ok = false;
  return ok;
}

// --- the current form --------------------------------------------------------

TFormulScrollBox* TFrame_FormulWindow::FindWindowByFormulData(const TFormulData* Data) const {
  if (Data == nullptr) return nullptr;
  for (const auto& pv : FPageViews)
    if (pv->View->FormulData() == Data) return pv->View.get();
  return nullptr;
}

TFormulEditManager* TFrame_FormulWindow::EditManagerOf(const TFormulScrollBox* View) const {
  for (const auto& pv : FPageViews)
    if (pv->View.get() == View) return pv->Manager.get();
  return nullptr;
}

void TFrame_FormulWindow::TabControlChange() {
  if (FDestroying) return;
  TWaitCursor wait;
  // A changed value in the open editor is kept, without the calculation
  // hook that a field write would start.
  if (FormulEditManager0 != nullptr && FormulData0 != nullptr && FormulEditManager0->IsEdit() &&
      FormulEditManager0->Modified()) {
    TFormulData* d = FormulData0;
    const TFormulData::TJestZapisDoPolaEvent hook = d->OnJestZapisDoPola();
    d->SetOnJestZapisDoPola({});
    try {
      FormulEditManager0->UpdateData();
    } catch (...) {
      d->SetOnJestZapisDoPola(hook);
      throw;
    }
    d->SetOnJestZapisDoPola(hook);
  }
  const int index = TabControl->currentIndex();
  TFormulScrollBox* selected = index >= 0 ? ViewOfTab(TabControl, index) : nullptr;
  for (const auto& pv : FPageViews)
    if (pv->View.get() != selected) pv->View->hide();
  if (selected != nullptr) selected->show();

  if (selected == nullptr) {
    FormulWindow0 = nullptr;
    FormulData0 = nullptr;
    FormulEditManager0 = nullptr;
  } else {
    FormulWindow0 = selected;
    FormulData0 = selected->FormulData();
    FormulEditManager0 = EditManagerOf(selected);
    QWidget* focus = QApplication::focusWidget();
    if (FNoSetFocus <= 0 && selected->isVisible() && selected->isEnabled() &&
        window()->isVisible() && (focus == nullptr || !selected->isAncestorOf(focus)) &&
        focus != selected)
      selected->setFocus();
    if (selected->ColCount != FColCount) {
      selected->ColCount = FColCount;
      if (selected->Scale() < 0) selected->UpdatePanelsScale(0);
      selected->UpdatePanelsPosition();
    }
    UpdateStatus(true);
  }
  FillPagesList();
  FillFieldsList();
  ShowScaleInList();
  ShowCurrentInIcons();
  ErrPanel->SetFormulData(FormulData0);
  ErrPanel->Wait();
  SyncIcons();
  SelectTree(FormulWindow0);
  MenuUpdate(false);
}

bool TFrame_FormulWindow::GoFormulWindow(TFormulData* Data) {
  TFormulScrollBox* view = FindWindowByFormulData(Data);
  if (view == nullptr) return false;
  for (int i = 0; i < TabControl->count(); ++i)
    if (ViewOfTab(TabControl, i) == view) {
      SelectTab(i);
      return true;
    }
  return false;
}

// --- tab order and captions --------------------------------------------------

void TFrame_FormulWindow::UpdateCaptions() {
  struct TEntry {
    QString key;
    QObject* object;
  };
  std::vector<TEntry> entries;
  const auto number = [](int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); };
  // Main forms and tabs without a form first, numbered in tab order ...
  int n = 0;
  for (int i = 0; i < TabControl->count(); ++i) {
    QObject* object = TabControl->tabData(i).value<QObject*>();
    TFormulScrollBox* view = ViewOfTab(TabControl, i);
    TFormulData* d = view != nullptr ? view->FormulData() : nullptr;
    if (d == nullptr) {
      entries.push_back({QStringLiteral("_") + number(n++), object});
    } else if (d->MainDataCount() == 0) {
      entries.push_back({d->AliasSymbol() + QStringLiteral("_") + number(n++), object});
    }
  }
  // ... then each attachment once behind every main form it belongs to.
  const std::size_t mains = entries.size();
  for (int i = 0; i < TabControl->count(); ++i) {
    TFormulScrollBox* view = ViewOfTab(TabControl, i);
    TFormulData* d = view != nullptr ? view->FormulData() : nullptr;
    if (d == nullptr || d->MainDataCount() == 0) continue;
    for (int m = 0; m < d->MainDataCount(); ++m) {
      TFormulData* main = d->MainData(m);
      if (main == nullptr) continue;
      for (std::size_t e = 0; e < mains; ++e) {
        auto* mv = qobject_cast<TFormulScrollBox*>(entries[e].object);
        if (mv == nullptr || mv->FormulData() == nullptr || mv->FormulData()->ID() != main->ID())
          continue;
        // In the order of the main form's alias table, as SortTabs puts
        // them; an alias the table does not name goes last.
        const int seq = main->Aliases().SeqAlias(d->AliasSymbol());
        entries.push_back({entries[e].key + QStringLiteral("_") + number(seq > 0 ? seq : 999) +
                               QStringLiteral("_") + d->AliasSymbol(),
                           TabControl->tabData(i).value<QObject*>()});
        break;
      }
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
    return QString::compare(a.key, b.key, Qt::CaseInsensitive) < 0;
  });
  if (static_cast<int>(entries.size()) == TabControl->count()) {
    const QSignalBlocker block(TabControl);
    int current = -1;
    for (int i = 0; i < TabControl->count(); ++i) {
      TabControl->setTabData(i, QVariant::fromValue<QObject*>(entries[std::size_t(i)].object));
      if (FormulWindow0 != nullptr && entries[std::size_t(i)].object == FormulWindow0) current = i;
    }
    // The current form stays current on its new place.
    if (current >= 0) TabControl->setCurrentIndex(current);
  }
  for (int i = 0; i < TabControl->count(); ++i) {
    TFormulScrollBox* view = ViewOfTab(TabControl, i);
    if (view == nullptr || view->FormulData() == nullptr) continue;
    TFormulData* d = view->FormulData();
    TabControl->setTabText(i, d->Active() ? d->GetShortCaption(true) : QString::number(i + 1));
  }
  FillPagesList();
  FillFieldsList();
}

// --- field help ----------------------------------------------------------------

bool TFrame_FormulWindow::FieldHelpExec(TFormulField* Field, TFormulEditManager* EditManager) {
  if (Field == nullptr || Field->FormulData() == nullptr) return false;
  void* answer = nullptr;
  for (TFormulField* asked = Field; asked != nullptr && answer == nullptr;
       asked = asked->MainField() != asked ? asked->MainField() : nullptr) {
    auto* fc = dynamic_cast<TPITFormulCalc*>(FFormulCalcManager1->FormulCalcByField(asked));
    if (fc == nullptr) continue;
    const TInfoProc info = FormulInfoProcs().GetProc(asked->FormulData()->ProjectSymbol());
    if (info) answer = info(fei_FieldHelp, this, fc, EditManager, asked);
  }
  // Without the module's texts only the field's own help link can help.
  if (answer == nullptr && FieldWithHelpLink(Field) == nullptr) return false;
  const bool shown = ShowFieldHelp(this, FindWindowByFormulData(Field->FormulData()), Field,
                                   static_cast<TRTabPomocyEx*>(answer));
  FFieldHelpShown = FFieldHelpShown || shown;
  return shown;
}

// --- calculation contexts ----------------------------------------------------

void TFrame_FormulWindow::CalcAfterChangeValue(TFormulEditManager* Sender) {
  if (FEMChangeLock || Sender == nullptr) return;
  TFormulData* edited = nullptr;
  for (const auto& pv : FPageViews)
    if (pv->Manager.get() == Sender) edited = pv->View->FormulData();
  // The edited form's own context starts the run: the library takes what
  // was typed into that form before the set is recalculated, also when it
  // is an annex.
  TPITFormulCalc* fc = FormulCalcOf(edited);
  if (fc == nullptr) return;
  TWaitCursor wait;
  TFormulField* changed = TEditedFormulData::Unwrap(Sender->ChangeField());
  TFormulCalcManager& m = *FFormulCalcManager1;
  FEMChangeLock = true;
  m.BeginCalc();
  try {
    fc->ClearCalc();
    fc->CalcAll(changed, false, FCalcAllErrors, true, false);
  } catch (...) {
    m.EndCalc();
    FEMChangeLock = false;
    throw;
  }
  m.EndCalc();
  FEMChangeLock = false;
  ErrPanel->UpdateErrors();
}

void TFrame_FormulWindow::AttachCalc(TCustomFormulCalc& fc) {
  fc.SetOnAfterCalc([this](TCustomFormulCalc&) {
    if (OnAfterCalc) OnAfterCalc(*this);
  });
}

TPITFormulCalc* TFrame_FormulWindow::CreateCalcFor(TFormulData* FormulData) {
  TCustomFormulCalc* existing = nullptr;
  std::unique_ptr<TPITFormulCalc> fc =
      FFormulCalcManager1->CreateFormulCalc(FormulData, true, &existing);
  if (!fc) return dynamic_cast<TPITFormulCalc*>(existing);
  AttachCalc(*fc);
  FCalcs.push_back(std::move(fc));
  return FCalcs.back().get();
}

void TFrame_FormulWindow::CreateCalcFormuls() {
  for (int i = 0; i < FFormulDataList->Count(); ++i) {
    TFormulData* f = FFormulDataList->GetFormulData(i);
    if (f == nullptr || f->AliasSymbol().isEmpty()) continue;
    TPITFormulCalc* fc = CreateCalcFor(f);
    if (fc == nullptr) continue;
    AttachCalc(*fc);
    fc->SetAliasSymbol(f->AliasSymbol());
    fc->SetCalcManager(FFormulCalcManager1.get());
  }
  // Contexts made outside a calculation pass leave the creation state.
  if (!FFormulCalcManager1->IsBeginCalc()) FFormulCalcManager1->EndCalc();
}

}  // namespace app
