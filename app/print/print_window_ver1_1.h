#pragma once
// The print-window objects of versions 1.1 to 1.3: the window is shown as
// the client's show mode says (modeless, modal, inside the client's window,
// as a sub-window of the client's MDI area, or not at all while the frame's
// main action runs at once), it comes back where the user left it, a
// document can be chosen before the window exists, and the PDF folder is
// the client's.
#include <string>

#include "app/print/own_print_module.h"
#include "app/print/print_module_interfaces_ver1_1.h"

namespace app {

class TSetForms_ver1_1;

class TPrintWindow_ver1_1 : public TPrintWindow_ver1_0 {
 public:
  // Level: the newest interface the object answers (1, 2 or 3 after "1.").
  TPrintWindow_ver1_1(TSetForms_ver1_1& Set, int Level);

  // Shows the window by the show mode in effect.
  vaxo::HResult ShowByMode();
  // The show mode in effect: none without a parent window.
  TOleEnum ShowMode() const { return FParentWindowHandle == 0 ? 0 : FShowMode; }
  void SetShowMode(TOleEnum Value) { FShowMode = Value; }
  TPrintWindowHandle ParentWindowHandle() const { return FParentWindowHandle; }
  void SetParentWindowHandle(TPrintWindowHandle Value) { FParentWindowHandle = Value; }
  bool IsCancel() const { return FIsCancel; }
  vaxo::HResult Get_Selectedform(vaxo::IPtr<IForm_ver1_1>& Value);
  vaxo::HResult Set_Selectedform(IForm_ver1_1* Value);
  std::u16string PDFDir() const { return FPDFDir; }
  void SetPDFDir(const std::u16string& Value);
  IPrintWindow_ver1_3& Interface();

 protected:
  void* QueryOther(const vaxo::GUID& IID) override;
  void WindowMade(TFormPrintWindow& Window) override;
  // Keeps the placement of a window of its own; a window inside the
  // client's keeps none.
  void SavePlacement() override;

 private:
  void SelectForm(TFormPrintWindow& Window, IForm_ver1_1* Form);
  // The window, made for Show when missing: inside or owned by the client's
  // window, at the placement the client kept.
  TFormPrintWindow& WindowForShow();
  // Shows the window as a sub-window of the client's MDI area; without one
  // it becomes a window of its own.
  void ShowAsMdiChild(TFormPrintWindow& Window);

  int FLevel;
  TPrintWindowHandle FParentWindowHandle = 0;
  TOleEnum FShowMode = 0;
  vaxo::IPtr<IForm_ver1_1> FSelectedForm;
  bool FIsCancel = true;
  std::u16string FPDFDir;

  // Every member of the newest interface; the older ones are its bases.
  class TViewImpl : public IPrintWindow_ver1_3 {
   public:
    explicit TViewImpl(TPrintWindow_ver1_1& Owner) : FOwner(Owner) {}
    vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    vaxo::HResult GetTypeInfoCount(std::int32_t* Count) override;
    vaxo::HResult GetTypeInfo(std::int32_t, std::int32_t, void** TypeInfo) override;
    vaxo::HResult GetIDsOfNames(const vaxo::GUID&, void*, std::int32_t, std::int32_t,
                                void*) override;
    vaxo::HResult Invoke(std::int32_t, const vaxo::GUID&, std::int32_t, std::uint16_t, void*, void*,
                         void*, void*) override;
    vaxo::HResult Show() override;
    TPrintWindowHandle WindowHandle() override;
    vaxo::HResult Get_DefaultAction(TOleEnum& Value) override;
    vaxo::HResult Set_DefaultAction(TOleEnum Value) override;
    vaxo::HResult Get_PrintTitle(std::string& Value) override;
    vaxo::HResult Set_PrintTitle(const std::string& Value) override;
    vaxo::HResult Get_ShowMode(TOleEnum& Value) override;
    vaxo::HResult Set_ShowMode(TOleEnum Value) override;
    vaxo::HResult Get_ParentWindowHandle(TPrintWindowHandle& Value) override;
    vaxo::HResult Set_ParentWindowHandle(TPrintWindowHandle Value) override;
    vaxo::HResult Get_IsCancel(bool& Value) override;
    vaxo::HResult Get_Selectedform(vaxo::IPtr<IForm_ver1_1>& Value) override;
    vaxo::HResult Set_Selectedform(IForm_ver1_1* Value) override;
    std::u16string PDFDir() override;
    void SetPDFDir(const std::u16string& Value) override;

   private:
    TPrintWindow_ver1_1& FOwner;
  };
  TViewImpl FView;
};

vaxo::IPtr<IPrintWindow_ver1_1> MakePrintWindow_ver1_1(TSetForms_ver1_1& Set);
vaxo::IPtr<IPrintWindow_ver1_2> MakePrintWindow_ver1_2(TSetForms_ver1_1& Set);
vaxo::IPtr<IPrintWindow_ver1_3> MakePrintWindow_ver1_3(TSetForms_ver1_1& Set);

}  // namespace app
