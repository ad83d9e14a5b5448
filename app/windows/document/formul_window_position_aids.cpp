// The document window's answers to its edit managers about one position:
// which buttons its field tool bar shows, its field function and select
// list (both asked of the form's module and calculation context), the
// unlock of a position the user locked against calculation, the refusal
// balloon of a locked position, the hint of the position under the mouse,
// and the deferred work the window posts to itself for them.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <utility>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/controls/editing/subfield_frame.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/help/field_help.h"
#include "app/document/utils/formul_utils.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/undo_history.h"

namespace app {

namespace {

// The tool bar buttons of a position.
constexpr int kButtonFunction = 1;
constexpr int kButtonHelp = 2;
constexpr int kButtonCalendar = 3;
constexpr int kButtonSelectList = 4;
constexpr int kButtonUnlock = 5;
constexpr int kButtonAdder = 6;
constexpr int kButtonNote = 7;

// A check box's function and list are those of its bits field.
TFormulField* AskedField(TFormulField* Field) {
  return Field != nullptr && Field->BitsField() != nullptr ? Field->BitsField() : Field;
}

bool HoldsAdderItems(const TFormulField* Field) { return Field->DynamicLockValue() > 0; }

}  // namespace

void TFrame_FormulWindow::BuildPositionAids(TFormulEditManager& m) {
  m.OnGetFieldFunction = [this](TFormulEditManager*, TEditedField* field, void*& function) {
    // Only whether there is one counts to the manager; the window runs it.
    function =
        HasFieldFunction(TEditedFormulData::Unwrap(field)) ? static_cast<void*>(this) : nullptr;
  };
  m.OnFieldFunctionExec = [this](TFormulEditManager*, TEditedField* field, bool& result) {
    TFormulField* f = TEditedFormulData::Unwrap(field);
    result = f != nullptr && f->FormulData() != nullptr;
    if (!result) return;
    FPendingFieldFunction = {f->FormulData(), f->Symbol(), f->SubSymbol()};
    PostWindowMessage(this, WM_USER + 1, fwm_FieldFunction, 0);
  };
  m.OnGetFieldSelectList = [this](TFormulEditManager* sender, TEditedField* field,
                                  TFieldChoiceList& list) {
    GetFieldSelectList(sender, TEditedFormulData::Unwrap(field), list);
  };
  m.OnFieldSelectListExec = [this](TFormulEditManager* sender, TEditedField* field, bool& result) {
    result = FieldSelectListExec(sender, TEditedFormulData::Unwrap(field));
  };
  m.OnFieldLockExec = [this](TFormulEditManager*, TEditedField* field, bool& result) {
    result = FieldLockExec(TEditedFormulData::Unwrap(field));
  };
  m.OnGetToolbarbuttons = [this](TFormulEditManager*, TEditedField* field,
                                 TToolbarButtons& result) {
    result = FieldToolbarButtons(TEditedFormulData::Unwrap(field));
  };
  m.OnHighlightChange = [this](TFormulEditManager* sender, TEditedField* field) {
    HighlightFieldHint(sender, field);
  };

  if (FErrBalloon != nullptr) return;
  FErrBalloon = new QLabel(this, Qt::ToolTip);
  FErrBalloon->setObjectName(QStringLiteral("ErrBalloon"));
  FErrBalloon->setWordWrap(true);
  FErrBalloon->setMaximumWidth(400);
  FErrBalloon->setMargin(4);
  FErrBalloon->setTextFormat(Qt::RichText);
  FErrBalloon->installEventFilter(this);
  FErrBalloonTimer = new QTimer(this);
  FErrBalloonTimer->setObjectName(QStringLiteral("ErrBalloonTimer"));
  FErrBalloonTimer->setSingleShot(true);
  connect(FErrBalloonTimer, &QTimer::timeout, FErrBalloon, &QWidget::hide);
}

// --- the tool bar of a position -------------------------------------------------

TToolbarButtons TFrame_FormulWindow::FieldToolbarButtons(TFormulField* Field) {
  TToolbarButtons buttons = 0;
  if (Field == nullptr || Field->FormulData() == nullptr) return buttons;
  if (HasFieldFunction(Field)) buttons |= ToolbarButton(kButtonFunction);
  bool help = FieldWithHelpLink(Field) != nullptr;
  if (!help) {
    auto* fc = dynamic_cast<TPITFormulCalc*>(FFormulCalcManager1->FormulCalcByField(Field));
    const TInfoProc info = FormulInfoProcs().GetProc(Field->FormulData()->ProjectSymbol());
    if (info && fc != nullptr)
      help = info(fei_FieldHelp, this, fc, FormulEditManager0, Field) != nullptr;
  }
  if (help) buttons |= ToolbarButton(kButtonHelp);
  if (Field->DataType() == dt_Date && !Field->NoCalc() && !FReadOnly)
    buttons |= ToolbarButton(kButtonCalendar);
  {
    TFieldChoiceList list;
    GetFieldSelectList(FormulEditManager0, Field, list);
    if (!list.Items.isEmpty()) buttons |= ToolbarButton(kButtonSelectList);
  }
  if (Field->NoCalc() && !FReadOnly) buttons |= ToolbarButton(kButtonUnlock);
  if (HoldsAdderItems(Field)) buttons |= ToolbarButton(kButtonAdder);
  if (!Field->Note().isEmpty()) buttons |= ToolbarButton(kButtonNote);
  return buttons;
}

// --- field functions and select lists ---------------------------------------------

bool TFrame_FormulWindow::HasFieldFunction(TFormulField* Field) {
  TFormulField* asked = AskedField(Field);
  if (asked == nullptr) return false;
  auto* fc = dynamic_cast<TPITFormulCalc*>(FFormulCalcManager1->FormulCalcByField(asked));
  return fc != nullptr &&
         static_cast<bool>(fc->GetFieldFunction(asked->Symbol(), asked->SubSymbol()));
}

bool TFrame_FormulWindow::FieldFunctionExec(TFormulField* Field) {
  TFormulField* asked = AskedField(Field);
  if (asked == nullptr) return false;
  auto* fc = dynamic_cast<TPITFormulCalc*>(FFormulCalcManager1->FormulCalcByField(asked));
  return fc != nullptr && fc->FieldFunctionExec(asked->Symbol(), asked->SubSymbol());
}

void TFrame_FormulWindow::GetFieldSelectList(TFormulEditManager* Sender, TFormulField* Field,
                                             TFieldChoiceList& List) {
  List.Clear();
  TFormulField* asked = AskedField(Field);
  if (asked == nullptr || asked->FormulData() == nullptr) return;
  auto* fc = dynamic_cast<TPITFormulCalc*>(FFormulCalcManager1->FormulCalcByField(asked));
  if (fc == nullptr) return;
  const TInfoProc info = FormulInfoProcs().GetProc(asked->FormulData()->ProjectSymbol());
  // The module keeps a picker of its own: the list only has to exist.
  if (info && info(fei_HasPicker, this, fc, Sender, asked) != nullptr) {
    List.Items = QStringList{QStringLiteral("ok")};
    return;
  }
  TSelectList choices;
  if (!fc->GetFieldSelectList(asked->Symbol(), asked->SubSymbol(), &choices)) return;
  List.Caption = choices.Caption();
  List.Items = choices.List();
}

bool TFrame_FormulWindow::FieldSelectListExec(TFormulEditManager* Sender, TFormulField* Field) {
  TFormulField* asked = AskedField(Field);
  if (asked == nullptr || asked->FormulData() == nullptr) return false;
  auto* fc = dynamic_cast<TPITFormulCalc*>(FFormulCalcManager1->FormulCalcByField(asked));
  const TInfoProc info = FormulInfoProcs().GetProc(asked->FormulData()->ProjectSymbol());
  const bool picked =
      info && fc != nullptr && info(fei_OpenPicker, this, fc, Sender, asked) != nullptr;
  // The picker wrote its values past the editor (the OPP's number and
  // name): an open editor of sub-positions shows them now, not only when
  // it is opened again.
  if (picked)
    for (TFrame_FormulField* frame : findChildren<TFrame_FormulField*>())
      if (frame->isVisible()) frame->LoadFieldValues();
  return picked;
}

// --- the lock against calculation --------------------------------------------------

bool TFrame_FormulWindow::FieldLockExec(TFormulField* Field) {
  if (Field == nullptr) return true;
  if (DialogService().MessageBox(this,
                                 QStringLiteral("To pole ma zablokowane obliczenia. Czy "
                                                "odblokować?"),
                                 QStringLiteral("Pytanie?"),
                                 MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
    Field->SetNoCalc(false);
    for (int i = 0; i < Field->SubFieldCount(); ++i)
      if (TFormulField* sub = Field->GetSubField(i)) sub->SetNoCalc(false);
    Field->SetChanged(true);
    FFormulCalcManager1->CalcAll(Field, false, true, nullptr, false, false);
    TFormulEditor* editor = FormulEditManager0 != nullptr ? FormulEditManager0->Editor() : nullptr;
    if (editor != nullptr)
      editor->SetReadOnly(FReadOnly || Field->NoCalc() || HoldsAdderItems(Field));
    const QString caption =
        UndoItemCaption(MenuItemByName(QStringLiteral("Zablokuj obliczanie pola")),
                        QStringLiteral("Zablokuj obliczanie pola"));
    AddUndo(caption + u' ' + Field->ExtSymbol(), uk_Data);
    MenuUpdate(false);
    if (FormulEditManager0 != nullptr && FormulEditManager0->IsEdit())
      PostWindowMessage(this, WM_USER + 1, fwm_FieldToolbar, 0);
  }
  UpdateFieldHint();
  return true;
}

void TFrame_FormulWindow::ShowErrBalloon(QWidget* Control, const QString& Header,
                                         const QString& Text, int Ms) {
  if (Control == nullptr) return;
  FErrBalloon->setText(
      QStringLiteral("<b>%1</b><br>%2").arg(Header.toHtmlEscaped(), Text.toHtmlEscaped()));
  FErrBalloon->adjustSize();
  // It points left-down: its corner sits at the control's upper left.
  FErrBalloon->move(Control->mapToGlobal(QPoint(0, 0)) - QPoint(0, FErrBalloon->height()));
  FErrBalloon->show();
  FErrBalloonTimer->start(Ms);
}

// --- the hint of the position under the mouse ----------------------------------------

void TFrame_FormulWindow::HighlightFieldHint(TFormulEditManager* Sender, TEditedField* Field) {
  if (Sender != FormulEditManager0) return;
  if (!ControlBalloonLock) {
    TFormulField* field = TEditedFormulData::Unwrap(Field);
    if (!FFieldsHints || field == nullptr) {
      // The balloon goes; the edited position's hint counts again.
      FFieldBalloonTimer->stop();
      FFieldBalloon->hide();
      LastFieldBalloonControl = nullptr;
      LastFieldBalloonText.clear();
      UpdateFieldHint();
    } else {
      TFieldPageView* view = Sender->FormulScrollBox();
      TFieldPagePanel* panel = view != nullptr ? view->PanelByPage(Field->PageNum()) : nullptr;
      QRect at;
      if (panel != nullptr && panel->GetElementRect(Field, at))
        ShowFieldHint(panel->Widget(), at, HintOfField(*field));
    }
  }
  ControlBalloonLock = false;
}

void TFrame_FormulWindow::ShowFieldHint(QWidget* Control, const QRect& At, const QString& Text) {
  if (Text.isEmpty()) {
    FFieldBalloonTimer->stop();
    FFieldBalloon->hide();
    return;
  }
  if (Control != LastFieldBalloonControl || Text != LastFieldBalloonText) {
    FFieldBalloonTimer->start();
    LastFieldBalloonControl = Control;
    LastFieldBalloonText = Text;
  }
  LastFieldBalloonRect = At;
}

// --- deferred work ------------------------------------------------------------------

void TFrame_FormulWindow::PostProc(std::function<void()> Proc) {
  FPostedProcs.push_back(std::move(Proc));
  PostWindowMessage(this, WM_USER + 1, fwm_PostedProc, 0);
}

void TFrame_FormulWindow::PositionAidsMessage(unsigned Code, std::intptr_t) {
  switch (Code) {
    case fwm_PostedProc:
      if (!FPostedProcs.empty()) {
        std::function<void()> proc = std::move(FPostedProcs.front());
        FPostedProcs.erase(FPostedProcs.begin());
        if (proc) proc();
      }
      break;
    case fwm_CheckPrint:
      CanOpenPrint(nullptr, true);
      break;
    case fwm_FieldFunction: {
      const TPendingFieldFunction pending = std::exchange(FPendingFieldFunction, {});
      // The form may have gone since the request.
      for (const auto& form : FForms)
        if (form.get() == pending.Form) {
          if (TFormulField* f = form->GetField_(pending.Symbol, pending.SubSymbol))
            FieldFunctionExec(f);
          break;
        }
      break;
    }
    case fwm_OpenAdder:
      menu_AdderClick();
      break;
    case fwm_FieldToolbar:
      if (FormulEditManager0 != nullptr && FormulEditManager0->Editor() != nullptr)
        FormulEditManager0->Editor()->UpdateToolbar();
      break;
    default:
      break;
  }
}

}  // namespace app
