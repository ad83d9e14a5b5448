#pragma once
// The program's own print module, reached through its entry point
// "FormOrvexMainInterface" in place of an outside one. It takes form
// definitions from layout texts, makes print sets of forms whose fields
// carry the texts handed to them, and print windows that keep their title
// and default action. Drawing and printing the pages is not done here yet:
// `Show` of its print window tells the user so and reports a failure.
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "app/print/print_module_interfaces.h"
#include "shared/module_export.h"

namespace app {

class TMain_ver1_0;

class TField_ver1_0 : public vaxo::TInterfacedObject<IField_ver1_0> {
 public:
  vaxo::HResult Get_VisibleText(std::string& Value) override;
  vaxo::HResult Set_VisibleText(const std::string& Value) override;
  vaxo::HResult Get_Color(std::int32_t& Value) override;
  vaxo::HResult Set_Color(std::int32_t Value) override;
  vaxo::HResult Get_FontName(std::string& Value) override;
  vaxo::HResult Set_FontName(const std::string& Value) override;
  vaxo::HResult Get_FontItalic(bool& Value) override;
  vaxo::HResult Set_FontItalic(bool Value) override;
  vaxo::HResult Get_FontBold(bool& Value) override;
  vaxo::HResult Set_FontBold(bool Value) override;

 private:
  std::string FVisibleText, FFontName;
  std::int32_t FColor = 0;
  bool FFontItalic = false, FFontBold = false;
};

class TForm_ver1_0 : public vaxo::TInterfacedObject<IForm_ver1_0> {
 public:
  TForm_ver1_0(std::string Symbol, const std::vector<std::string>& Fields);
  vaxo::HResult Get_FormSymbol(std::string& Value) override;
  vaxo::HResult Get_Title(std::string& Value) override;
  vaxo::HResult Set_Title(const std::string& Value) override;
  vaxo::HResult Get_TitleShort(std::string& Value) override;
  vaxo::HResult Set_TitleShort(const std::string& Value) override;
  vaxo::HResult Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_0>& Field) override;

 private:
  std::string FSymbol, FTitle, FTitleShort;
  std::map<std::string, vaxo::IPtr<TField_ver1_0>> FFields;
};

class TPrintWindow_ver1_0 : public vaxo::TInterfacedObject<IPrintWindow_ver1_0> {
 public:
  vaxo::HResult Show(bool Modal) override;
  TPrintWindowHandle WindowHandle() override { return 0; }
  vaxo::HResult Get_DefaultAction(TOleEnum& Value) override;
  vaxo::HResult Set_DefaultAction(TOleEnum Value) override;
  vaxo::HResult Get_PrintTitle(std::string& Value) override;
  vaxo::HResult Set_PrintTitle(const std::string& Value) override;

 private:
  TOleEnum FDefaultAction = dpa_Print;
  std::string FPrintTitle;
};

class TSetForms_ver1_0 : public vaxo::TInterfacedObject<ISetForms_ver1_0> {
 public:
  explicit TSetForms_ver1_0(TMain_ver1_0& Main) : FMain(&Main) {}
  vaxo::IPtr<IForm_ver1_0> NewForm(const std::string& FormSymbol) override;
  vaxo::IPtr<IPrintWindow_ver1_0> NewPrintWindow() override;
  // The forms of the set in the order they were added.
  const std::vector<vaxo::IPtr<TForm_ver1_0>>& Forms() const { return FForms; }
  const std::vector<vaxo::IPtr<TPrintWindow_ver1_0>>& PrintWindows() const { return FWindows; }

 private:
  vaxo::IPtr<TMain_ver1_0> FMain;
  std::vector<vaxo::IPtr<TForm_ver1_0>> FForms;
  std::vector<vaxo::IPtr<TPrintWindow_ver1_0>> FWindows;
};

class TMain_ver1_0 : public vaxo::TInterfacedObject<IMain_ver1_0> {
 public:
  vaxo::IPtr<ISetForms_ver1_0> NewSetForms() override;
  std::int32_t RegisterFormsDefinitionsFromData(const std::string& Data) override;

  void SetEvents(IFeedBack* Events) { FEvents = Events; }
  IFeedBack* Events() const { return FEvents.get(); }
  // The fields of a registered definition; nullptr when there is none.
  const std::vector<std::string>* Definition(const std::string& Symbol) const;
  // Forgets every definition.
  void ClearDefinitions() { FFormDefs.clear(); }

 private:
  vaxo::IPtr<IFeedBack> FEvents;
  std::map<std::string, std::vector<std::string>> FFormDefs;
};

// What the user is told while the module's print window is missing.
QString PrintWindowMissingText();

// The one main object of the program's module; made on first use.
TMain_ver1_0& OwnPrintModule();

}  // namespace app

// Keeps Events (replacing the last one) and answers the main object with a
// reference for the caller.
VAXO_EXPORT void FormOrvexMainInterface(app::IFeedBack* Events, app::IMain_ver1_0** Main);
