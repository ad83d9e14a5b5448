#include "app/print/own_print_module.h"

#include <strings.h>

#include <cstring>
#include <exception>
#include <pugixml.hpp>

#include "app/framework/util/dialog_service.h"

namespace app {
namespace {

bool SameName(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// The first child of that name, letter case ignored.
pugi::xml_node Child(const pugi::xml_node& node, const char* name) {
  for (pugi::xml_node c : node.children())
    if (SameName(c.name(), name)) return c;
  return {};
}
}  // namespace

// --- field ------------------------------------------------------------------------

vaxo::HResult TField_ver1_0::Get_VisibleText(std::string& Value) {
  Value = FVisibleText;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Set_VisibleText(const std::string& Value) {
  FVisibleText = Value;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Get_Color(std::int32_t& Value) {
  Value = FColor;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Set_Color(std::int32_t Value) {
  FColor = Value;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Get_FontName(std::string& Value) {
  Value = FFontName;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Set_FontName(const std::string& Value) {
  FFontName = Value;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Get_FontItalic(bool& Value) {
  Value = FFontItalic;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Set_FontItalic(bool Value) {
  FFontItalic = Value;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Get_FontBold(bool& Value) {
  Value = FFontBold;
  return vaxo::S_OK;
}
vaxo::HResult TField_ver1_0::Set_FontBold(bool Value) {
  FFontBold = Value;
  return vaxo::S_OK;
}

// --- form -------------------------------------------------------------------------

TForm_ver1_0::TForm_ver1_0(std::string Symbol, const std::vector<std::string>& Fields)
    : FSymbol(std::move(Symbol)) {
  for (const std::string& f : Fields) FFields.emplace(f, nullptr);
}

vaxo::HResult TForm_ver1_0::Get_FormSymbol(std::string& Value) {
  Value = FSymbol;
  return vaxo::S_OK;
}
vaxo::HResult TForm_ver1_0::Get_Title(std::string& Value) {
  Value = FTitle;
  return vaxo::S_OK;
}
vaxo::HResult TForm_ver1_0::Set_Title(const std::string& Value) {
  FTitle = Value;
  return vaxo::S_OK;
}
vaxo::HResult TForm_ver1_0::Get_TitleShort(std::string& Value) {
  Value = FTitleShort;
  return vaxo::S_OK;
}
vaxo::HResult TForm_ver1_0::Set_TitleShort(const std::string& Value) {
  FTitleShort = Value;
  return vaxo::S_OK;
}

vaxo::HResult TForm_ver1_0::Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_0>& Field) {
  Field.reset();
  try {
    const auto it = FFields.find(Symbol);
    if (it == FFields.end()) return vaxo::S_OK;
    if (!it->second) it->second = vaxo::MakeInterfaced<TField_ver1_0>();
    Field = it->second;
    return vaxo::S_OK;
  } catch (const std::exception&) {
    return E_FAIL;
  }
}

// --- print window -----------------------------------------------------------------

QString PrintWindowMissingText() {
  return QStringLiteral(
      "Drukowanie i zapis do pliku PDF nie są jeszcze dostępne w tej wersji programu.");
}

vaxo::HResult TPrintWindow_ver1_0::Show(bool) {
  // The module's print window (preview, printers, PDF) is not part of the
  // program yet: the user is told so rather than left with no answer.
  try {
    DialogService().MessageBox(nullptr, PrintWindowMissingText(), QStringLiteral("UWAGA!"),
                               MB_OK | MB_ICONWARNING);
  } catch (const std::exception&) {
  }
  return E_FAIL;
}
vaxo::HResult TPrintWindow_ver1_0::Get_DefaultAction(TOleEnum& Value) {
  Value = FDefaultAction;
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_0::Set_DefaultAction(TOleEnum Value) {
  FDefaultAction = Value;
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_0::Get_PrintTitle(std::string& Value) {
  Value = FPrintTitle;
  return vaxo::S_OK;
}
vaxo::HResult TPrintWindow_ver1_0::Set_PrintTitle(const std::string& Value) {
  FPrintTitle = Value;
  return vaxo::S_OK;
}

// --- set of forms -----------------------------------------------------------------

vaxo::IPtr<IForm_ver1_0> TSetForms_ver1_0::NewForm(const std::string& FormSymbol) {
  const std::vector<std::string>* fields = FMain->Definition(FormSymbol);
  if (fields == nullptr && FMain->Events() != nullptr) {
    FMain->Events()->RegisterFormDefinition(FormSymbol);
    fields = FMain->Definition(FormSymbol);
  }
  if (fields == nullptr) return {};
  FForms.push_back(vaxo::MakeInterfaced<TForm_ver1_0>(FormSymbol, *fields));
  return FForms.back();
}

vaxo::IPtr<IPrintWindow_ver1_0> TSetForms_ver1_0::NewPrintWindow() {
  FWindows.push_back(vaxo::MakeInterfaced<TPrintWindow_ver1_0>());
  return FWindows.back();
}

// --- main object ------------------------------------------------------------------

vaxo::IPtr<ISetForms_ver1_0> TMain_ver1_0::NewSetForms() {
  return vaxo::MakeInterfaced<TSetForms_ver1_0>(*this);
}

std::int32_t TMain_ver1_0::RegisterFormsDefinitionsFromData(const std::string& Data) {
  pugi::xml_document doc;
  if (!doc.load_buffer(Data.data(), Data.size())) return 0;
  std::int32_t taken = 0;
  for (pugi::xml_node root : doc.children()) {
    if (!SameName(root.name(), "ROOT")) continue;
    for (pugi::xml_node def : root.children()) {
      if (!SameName(def.name(), "FDEF")) continue;
      const std::string symbol = def.attribute("SYMBOL").as_string();
      if (symbol.empty() || FFormDefs.count(symbol) > 0) continue;
      std::vector<std::string> fields;
      const pugi::xml_node list =
          def.find_node([](const pugi::xml_node& n) { return SameName(n.name(), "FIELDSDEF"); });
      for (pugi::xml_node f : list.children())
        if (pugi::xml_node s = Child(f, "S")) fields.emplace_back(s.text().as_string());
      FFormDefs.emplace(symbol, std::move(fields));
      ++taken;
    }
  }
  return taken;
}

const std::vector<std::string>* TMain_ver1_0::Definition(const std::string& Symbol) const {
  const auto it = FFormDefs.find(Symbol);
  return it == FFormDefs.end() ? nullptr : &it->second;
}

TMain_ver1_0& OwnPrintModule() {
  static const vaxo::IPtr<TMain_ver1_0> main = vaxo::MakeInterfaced<TMain_ver1_0>();
  return *main;
}

}  // namespace app

VAXO_EXPORT void FormOrvexMainInterface(app::IFeedBack* Events, app::IMain_ver1_0** Main) {
  if (Main == nullptr) return;
  *Main = nullptr;
  try {
    app::TMain_ver1_0& main = app::OwnPrintModule();
    main.SetEvents(Events);
    main.AddRef();
    *Main = &main;
  } catch (const std::exception&) {
    *Main = nullptr;
  }
}
