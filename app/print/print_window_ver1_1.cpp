/*
 * Carries a print window object through its life: calls arrive on FView, which forwards them to
 * the owner, and the owner drives the window and frame reached through its 1.0 base. What a client
 * sets before the window exists waits in fields. WindowForShow uses the show mode and parent when
 * it makes the window, and WindowMade hands over the PDF folder and the chosen form.
 */
#include "app/print/print_window_ver1_1.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <exception>

#include "app/framework/util/dialogs/message_boxes.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/print/form_print_window.h"
#include "app/print/own_print_module_ver1_1.h"

namespace app {
namespace {

// Keeps exceptions from crossing the interface: whatever f throws becomes E_UNEXPECTED, and an
// early return inside f still counts as S_OK.
template <typename F>
vaxo::HResult GuardedWindowMember(F&& f) {
  try {
    f();
    return vaxo::S_OK;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

// The interface of each level and the levels below it.
bool LevelAnswers(int Level, const vaxo::GUID& IID) {
  // Level 2, for example, answers for 1.1 and 1.2 but refuses 1.3, although FView implements all
  // three.
  return IID == IPrintWindow_ver1_1::IID || (Level >= 2 && IID == IPrintWindow_ver1_2::IID) ||
         (Level >= 3 && IID == IPrintWindow_ver1_3::IID);
}

}  // namespace

TPrintWindow_ver1_1::TPrintWindow_ver1_1(TSetForms_ver1_1& Set, int Level)
    : TPrintWindow_ver1_0(Set), FLevel(Level), FView(*this) {}

IPrintWindow_ver1_3& TPrintWindow_ver1_1::Interface() { return FView; }

void* TPrintWindow_ver1_1::QueryOther(const vaxo::GUID& IID) {
  // One pointer serves every level, because 1.1 and 1.2 are bases in the single chain that ends at
  // 1.3.
  return LevelAnswers(FLevel, IID) ? static_cast<IPrintWindow_ver1_3*>(&FView) : nullptr;
}

void TPrintWindow_ver1_1::WindowMade(TFormPrintWindow& Window) {
  Window.Frame().SetPDFDir(QString::fromStdU16String(FPDFDir));
  // The waiting form is applied once and then let go; from here on the choice is read from the
  // frame's document.
  if (FSelectedForm) {
    SelectForm(Window, FSelectedForm.get());
    FSelectedForm.reset();
  }
}

void TPrintWindow_ver1_1::SelectForm(TFormPrintWindow& Window, IForm_ver1_1* Form) {
  TPlexo2FormulData* document = nullptr;
  // The cast is unchecked, so Form must be a form object of this module and not a client's own
  // implementation. A null Form passes a null document to the frame.
  if (Form != nullptr)
    document = SetForms().VCLFormuls().FormulDataByID(static_cast<TForm_ver1_0*>(Form)->ID());
  Window.Frame().SetFormulData(document);
}

void TPrintWindow_ver1_1::SavePlacement() {
  // Mode 3 without a parent handle counts as 0 here, so its placement is still saved; with a
  // parent, modes 2, 3 and 4 stop at this line.
  if (ShowMode() >= 2) return;
  TFormPrintWindow* w = WindowIfMade();
  if (w == nullptr) return;
  QByteArray data = PlacementToHex(w->Placement());
  DataTransfer(QStringLiteral("PrintWindow"), data, dtt_WindowParam, dta_Save);
}

TFormPrintWindow& TPrintWindow_ver1_1::WindowForShow() {
  // A window already made is returned unchanged, so a mode or parent set later does not alter its
  // style here.
  if (TFormPrintWindow* w = WindowIfMade()) return *w;
  SetForms().Main().EnsureApplication();
  TPrintFormParams& params = PrintFormParams();
  params.Parent = reinterpret_cast<QWidget*>(FParentWindowHandle);
  if (ShowMode() == 2) {
    params.StyleAdd = WS_CHILD;
    params.StyleRemove = WS_POPUP;
    params.BorderStyle = pbs_None;
  } else {
    // Written out because the parameters may still hold the child style of an earlier mode 2
    // window.
    params.StyleAdd = 0;
    params.StyleRemove = 0;
    params.BorderStyle = pbs_Sizeable;
  }
  QByteArray placement;
  // The name and data type must match those in SavePlacement, or the saved placement would not be
  // found again.
  DataTransfer(QStringLiteral("PrintWindow"), placement, dtt_WindowParam, dta_Load);
  PlacementFromHex(placement, params.Placement);
  return MakeWindow();
}

void TPrintWindow_ver1_1::ShowAsMdiChild(TFormPrintWindow& Window) {
  auto* parent = reinterpret_cast<QWidget*>(FParentWindowHandle);
  auto* area = qobject_cast<QMdiArea*>(parent);
  // The parent handle may be the MDI area itself or a main window whose central widget is one.
  if (area == nullptr)
    if (auto* main = qobject_cast<QMainWindow*>(parent))
      area = qobject_cast<QMdiArea*>(main->centralWidget());
  if (area == nullptr) {
    Window.ShowWindow(false);
    return;
  }
  QMdiSubWindow* sub = area->addSubWindow(&Window);
  // The sub-window goes with the print window, whoever frees it.
  QObject::connect(&Window, &QObject::destroyed, sub, &QObject::deleteLater);
  Window.ShowWindow(false);
  // addSubWindow does not show the new sub-window, so it needs a show of its own.
  sub->show();
}

vaxo::HResult TPrintWindow_ver1_1::ShowByMode() {
  try {
    const TOleEnum mode = ShowMode();
    switch (mode) {
      case 0:
        WindowForShow().ShowWindow(false);
        break;
      case 1:
        WindowForShow().ShowWindow(true);
        break;
      case 2: {
        TFormPrintWindow& w = WindowForShow();
        w.move(0, 0);
        w.ShowWindow(false);
        break;
      }
      case 3:
        ShowAsMdiChild(WindowForShow());
        break;
      case 4:
        // A failed action is told to the user and reported to the client as a cancel with S_OK,
        // not as a failure status. Anything thrown that is not a std::exception goes to the outer
        // handler.
        try {
          WindowForShow().Frame().b_PrintClick();
        } catch (const std::exception& e) {
          InfoBox(QString::fromUtf8(e.what()));
          FIsCancel = true;
          return vaxo::S_OK;
        }
        break;
      default:
        break;
    }
    // Must be read before FreeWindow, since the answer lives in the window's frame.
    FIsCancel = Window().Frame().IsCancel();
    // Modal and run-at-once windows are finished by now; in the other modes the window stays for
    // the user.
    if ((mode == 1 || mode == 4) && WindowIfMade() != nullptr) FreeWindow();
    return vaxo::S_OK;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

vaxo::HResult TPrintWindow_ver1_1::Get_Selectedform(vaxo::IPtr<IForm_ver1_1>& Value) {
  return GuardedWindowMember([&] {
    Value.reset();
    TFormPrintWindow* w = WindowIfMade();
    // Without a window the result is empty, even when Set_Selectedform has left a form waiting.
    if (w == nullptr) return;
    TPlexo2FormulData* document = w->Frame().FormulData();
    if (document == nullptr) return;
    Value = static_cast<TSetForms_ver1_1&>(SetForms()).FormOfDocument(document);
  });
}

// Null drops a form that was waiting, and WindowMade then leaves the frame's document alone.
vaxo::HResult TPrintWindow_ver1_1::Set_Selectedform(IForm_ver1_1* Value) {
  return GuardedWindowMember([&] {
    if (TFormPrintWindow* w = WindowIfMade())
      SelectForm(*w, Value);
    else
      FSelectedForm = Value;
  });
}

void TPrintWindow_ver1_1::SetPDFDir(const std::u16string& Value) {
  FPDFDir = Value;
  if (TFormPrintWindow* w = WindowIfMade()) {
    // The starting value matters only if the read leaves action untouched.
    TOleEnum action = dpa_Print;
    Get_DefaultAction(action);
    Set_DefaultAction(action);
    w->Frame().SetPDFDir(QString::fromStdU16String(FPDFDir));
  }
}

// --- the interface ------------------------------------------------------------------

vaxo::HResult TPrintWindow_ver1_1::TViewImpl::QueryInterface(const vaxo::GUID& IID, void** Obj) {
  return static_cast<IPrintWindow_ver1_0&>(FOwner).QueryInterface(IID, Obj);
}
// The view has no count of its own: a reference to it is a reference to the owner, so neither
// outlives the other.
std::int32_t TPrintWindow_ver1_1::TViewImpl::AddRef() { return FOwner.AddRef(); }
std::int32_t TPrintWindow_ver1_1::TViewImpl::Release() { return FOwner.Release(); }
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::GetTypeInfoCount(std::int32_t* Count) {
  return FOwner.GetTypeInfoCount(Count);
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::GetTypeInfo(std::int32_t, std::int32_t,
                                                          void** TypeInfo) {
  if (TypeInfo != nullptr) *TypeInfo = nullptr;
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::GetIDsOfNames(const vaxo::GUID&, void*, std::int32_t,
                                                            std::int32_t, void*) {
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Invoke(std::int32_t, const vaxo::GUID&, std::int32_t,
                                                     std::uint16_t, void*, void*, void*, void*) {
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Show() { return FOwner.ShowByMode(); }
TPrintWindowHandle TPrintWindow_ver1_1::TViewImpl::WindowHandle() { return FOwner.WindowHandle(); }
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Get_DefaultAction(TOleEnum& Value) {
  return FOwner.Get_DefaultAction(Value);
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Set_DefaultAction(TOleEnum Value) {
  return FOwner.Set_DefaultAction(Value);
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Get_PrintTitle(std::string& Value) {
  return FOwner.Get_PrintTitle(Value);
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Set_PrintTitle(const std::string& Value) {
  return FOwner.Set_PrintTitle(Value);
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Get_ShowMode(TOleEnum& Value) {
  // Gives the mode in effect, not the one stored: after Set_ShowMode(2) this reads 0 until a
  // parent handle is set, then 2.
  Value = FOwner.ShowMode();
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Set_ShowMode(TOleEnum Value) {
  FOwner.SetShowMode(Value);
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Get_ParentWindowHandle(TPrintWindowHandle& Value) {
  Value = FOwner.ParentWindowHandle();
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Set_ParentWindowHandle(TPrintWindowHandle Value) {
  FOwner.SetParentWindowHandle(Value);
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Get_IsCancel(bool& Value) {
  Value = FOwner.IsCancel();
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Get_Selectedform(vaxo::IPtr<IForm_ver1_1>& Value) {
  return FOwner.Get_Selectedform(Value);
}
vaxo::HResult TPrintWindow_ver1_1::TViewImpl::Set_Selectedform(IForm_ver1_1* Value) {
  return FOwner.Set_Selectedform(Value);
}
std::u16string TPrintWindow_ver1_1::TViewImpl::PDFDir() { return FOwner.PDFDir(); }
void TPrintWindow_ver1_1::TViewImpl::SetPDFDir(const std::u16string& Value) {
  FOwner.SetPDFDir(Value);
}

vaxo::IPtr<IPrintWindow_ver1_1> MakePrintWindow_ver1_1(TSetForms_ver1_1& Set) {
  // The level fixes which interfaces QueryInterface admits to; the returned pointer keeps the
  // window object through the view's forwarded count.
  auto window = vaxo::MakeInterfaced<TPrintWindow_ver1_1>(Set, 1);
  return vaxo::IPtr<IPrintWindow_ver1_1>(&window->Interface());
}

vaxo::IPtr<IPrintWindow_ver1_2> MakePrintWindow_ver1_2(TSetForms_ver1_1& Set) {
  auto window = vaxo::MakeInterfaced<TPrintWindow_ver1_1>(Set, 2);
  return vaxo::IPtr<IPrintWindow_ver1_2>(&window->Interface());
}

vaxo::IPtr<IPrintWindow_ver1_3> MakePrintWindow_ver1_3(TSetForms_ver1_1& Set) {
  auto window = vaxo::MakeInterfaced<TPrintWindow_ver1_1>(Set, 3);
  return vaxo::IPtr<IPrintWindow_ver1_3>(&window->Interface());
}

}  // namespace app
