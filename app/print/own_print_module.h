#pragma once
// The program's own print module, reached through its entry point
// "FormOrvexMainInterface" (also exported from the program's library file,
// so a host can load it). It registers print definitions from layout texts,
// keeps a set of forms in a documents component of the layout engine (one
// filled document per form), writes the fields' visible texts and looks
// into the documents, and opens a print window on the set.
//
// A child object holds a reference on its parent, so a client may let go
// of a parent before its children. The main object is one per process and
// is made again after its last reference went.
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/interfaced/kelt2_objects.h"
#include "app/layout/core/plexo2_basic.h"
#include "app/print/print_module_interfaces_ver1_1.h"
#include "shared/module_export.h"

namespace app {

class TMain_ver1_0;

// A value crossing the print-module interface as the program's settings and
// fields hold it.
QVariant OleToQVariant(const TOleVariant& v);
class TPlexo2CustomFieldData;
class TPlexo2FormulData;
class TPlexo2FormulDefinition;
class TPlexo2VCLFormuls;
class TSetForms_ver1_0;
class TForm_ver1_0;
class TFormPrintWindow;

// The error lines of one module object: "code=texts", each only once. A
// client reads them through IBase, where an object's count and codes take
// in its parents' lines after its own.
class TPrintModuleErrors {
 public:
  explicit TPrintModuleErrors(vaxo::IInterface& Owner) : FBase(Owner, *this) {}
  virtual ~TPrintModuleErrors() = default;
  TPrintModuleErrors(const TPrintModuleErrors&) = delete;
  TPrintModuleErrors& operator=(const TPrintModuleErrors&) = delete;

  void AddError(int Code, const QStringList& Texts = {});
  const QStringList& Errors() const { return FErrors; }
  std::int32_t CountErrors() const;
  void ClearErrors();
  std::int32_t ErrorCode(std::int32_t Index) const;

 protected:
  // The parent whose lines follow this object's own; none for the main object.
  virtual TPrintModuleErrors* ParentErrors() const { return nullptr; }
  // The answer to a query for IBase (counted on the owner).
  void* BaseQuery(const vaxo::GUID& IID) {
    return IID == IBase::IID ? static_cast<IBase*>(&FBase) : nullptr;
  }

 private:
  class TBaseView : public IBase {
   public:
    TBaseView(vaxo::IInterface& Owner, TPrintModuleErrors& Errors)
        : FOwner(Owner), FErrors(Errors) {}
    vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) override {
      return FOwner.QueryInterface(IID, Obj);
    }
    std::int32_t AddRef() override { return FOwner.AddRef(); }
    std::int32_t Release() override { return FOwner.Release(); }
    std::int32_t ErrorCount() override { return FErrors.CountErrors(); }
    vaxo::HResult ErrorsClear() override {
      FErrors.ClearErrors();
      return vaxo::S_OK;
    }
    vaxo::HResult Get_Errors(std::int32_t Index, std::int32_t* Code) override {
      if (Code == nullptr) return vaxo::E_POINTER;
      *Code = FErrors.ErrorCode(Index);
      return vaxo::S_OK;
    }

   private:
    vaxo::IInterface& FOwner;
    TPrintModuleErrors& FErrors;
  };

  QStringList FErrors;
  TBaseView FBase;
};

enum TFormDefinitionDataType { fddt_FileName, fddt_Plexo2XMLString };

// One registered definition: the whole text handed to the registration.
struct TRFormsDefs {
  QString Data;
  TFormDefinitionDataType DataType = fddt_Plexo2XMLString;
};

// Carries the members of version 1.1 as well; an object of version 1.0 does
// not answer a query for them.
class TField_ver1_0 : public TDispatchObject<IField_ver1_1>, public TPrintModuleErrors {
 public:
  TField_ver1_0(TForm_ver1_0& Form, const std::string& Symbol);
  vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) override;
  vaxo::HResult Get_FieldValue(TOleVariant& Value) override;
  vaxo::HResult Set_FieldValue(const TOleVariant& Value) override;
  vaxo::HResult Get_AsDateTime(TOleVariant& Value) override;
  vaxo::HResult Set_AsDateTime(const TOleVariant& Value) override;
  vaxo::HResult Get_VisibleText(std::string& Value) override;
  vaxo::HResult Set_VisibleText(const std::string& Value) override;
  vaxo::HResult Get_Color(std::int32_t& Value) override;
  vaxo::HResult Set_Color(std::int32_t Value) override;
  vaxo::HResult Get_FontName(std::string& Value) override;
  vaxo::HResult Set_FontName(const std::string& Value) override;
  std::string Symbol() override;
  vaxo::HResult Get_FontItalic(bool& Value) override;
  vaxo::HResult Set_FontItalic(bool Value) override;
  vaxo::HResult Get_FontBold(bool& Value) override;
  vaxo::HResult Set_FontBold(bool Value) override;
  vaxo::HResult Get_MainForm(vaxo::IPtr<IForm_ver1_1>& Value) override;

 protected:
  void* QueryOther(const vaxo::GUID& IID) override { return BaseQuery(IID); }
  TPrintModuleErrors* ParentErrors() const override;
  virtual bool IsVersion1_1() const { return false; }

 private:
  bool SetFontStyle(int Style, bool On);

  vaxo::IPtr<TForm_ver1_0> FForm;
  TPlexo2Ref<TPlexo2CustomFieldData> FFieldData;  // none: the document lacks the field
};

// Carries the members of version 1.1 as well, answered by version-1.1 forms.
class TForm_ver1_0 : public TDispatchObject<IForm_ver1_1>, public TPrintModuleErrors {
 public:
  TForm_ver1_0(TSetForms_ver1_0& Set, std::string Symbol);
  vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) override;
  vaxo::HResult Get_FormSymbol(std::string& Value) override;
  vaxo::HResult Get_Title(std::string& Value) override;
  vaxo::HResult Set_Title(const std::string& Value) override;
  vaxo::HResult Get_TitleShort(std::string& Value) override;
  vaxo::HResult Set_TitleShort(const std::string& Value) override;
  vaxo::HResult Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_0>& Field) override;
  vaxo::HResult Get_MainSetForms(vaxo::IPtr<ISetForms_ver1_1>& Value) override;
  vaxo::HResult Get_Field(const std::string& Symbol, vaxo::IPtr<IField_ver1_1>& Field) override;

  QString ID() const { return FID; }
  TSetForms_ver1_0& SetForms() const { return *FSetForms; }
  // The form's document in the set's documents component; none when gone.
  TPlexo2FormulData* Document() const;

 protected:
  void* QueryOther(const vaxo::GUID& IID) override { return BaseQuery(IID); }
  TPrintModuleErrors* ParentErrors() const override;
  virtual bool IsVersion1_1() const { return false; }

 private:
  std::string FFormSymbol;
  QString FID;
  vaxo::IPtr<TSetForms_ver1_0> FSetForms;
};

class TPrintWindow_ver1_0 : public TDispatchObject<IPrintWindow_ver1_0> {
 public:
  explicit TPrintWindow_ver1_0(TSetForms_ver1_0& Set);
  ~TPrintWindow_ver1_0() override;
  // The window is made on the first call of either member.
  vaxo::HResult Show(bool Modal) override;
  TPrintWindowHandle WindowHandle() override;
  vaxo::HResult Get_DefaultAction(TOleEnum& Value) override;
  vaxo::HResult Set_DefaultAction(TOleEnum Value) override;
  vaxo::HResult Get_PrintTitle(std::string& Value) override;
  vaxo::HResult Set_PrintTitle(const std::string& Value) override;

  // The window, made the plain way when missing: no parent, a window of its
  // own, whatever placement was loaded last.
  TFormPrintWindow& Window();
  // The window when it is made; none before.
  TFormPrintWindow* WindowIfMade() const;
  // Frees the window now (later when it is answering its own close query).
  void FreeWindow();
  TSetForms_ver1_0& SetForms() const { return *FSetForms; }
  // The frame's stored texts go to the events of the set's main object as
  // they are at the moment of the request.
  void DataTransfer(const QString& DataID, QByteArray& Data, TDataTransferType DataType,
                    TDataTransferAction Action);

 protected:
  // Writes the window's placement for the client; nothing in version 1.0.
  virtual void SavePlacement() {}
  // Makes the window from the creation parameters set up by the caller.
  TFormPrintWindow& MakeWindow();
  // Called once a new window has taken the object's settings.
  virtual void WindowMade(TFormPrintWindow&) {}
  // The window asks whether it may close.
  void CloseQuery(bool& CanClose);
  // The window is being destroyed (not by the object itself).
  void PrintFormDestroyed(TFormPrintWindow* Window);
  // The events of a main object of version 1.1 or 1.2, which alone hear of
  // the window's closing; none otherwise.
  vaxo::IPtr<IMainEvents_v1_1> WindowEvents() const;
  bool HasWindowEvents() const;

 private:
  vaxo::IPtr<TSetForms_ver1_0> FSetForms;
  TOleEnum FDefaultAction = dpa_Print;
  std::string FPrintTitle;
  // Owned, unless a client hands it to a parent window that frees it first;
  // the window also frees itself when closed.
  QPointer<TFormPrintWindow> FWindow;
  // A close the client allowed keeps the object alive until the window is gone.
  bool FHoldsCloseReference = false;
};

class TSetForms_ver1_0 : public TDispatchObject<ISetForms_ver1_0>, public TPrintModuleErrors {
 public:
  explicit TSetForms_ver1_0(TMain_ver1_0& Main);
  ~TSetForms_ver1_0() override;
  vaxo::IPtr<IForm_ver1_0> NewForm(const std::string& FormSymbol) override;
  vaxo::IPtr<IPrintWindow_ver1_0> NewPrintWindow() override;

  TMain_ver1_0& Main() const { return *FMain; }
  // Every definition and document of the set.
  TPlexo2VCLFormuls& VCLFormuls() const { return *FVCLFormuls; }

 protected:
  void* QueryOther(const vaxo::GUID& IID) override { return BaseQuery(IID); }
  TPrintModuleErrors* ParentErrors() const override;
  // A new form object of the set's version.
  virtual vaxo::IPtr<TForm_ver1_0> MakeForm(const std::string& FormSymbol);
  // The main object named to the client when a new form asks for its
  // definition: the version-1.1 main object, none when there is none.
  virtual IMain_ver1_1* RegistrationMain() const;
  // The form made (with its document loaded), none when it has no definition.
  vaxo::IPtr<TForm_ver1_0> AddForm(const std::string& FormSymbol);

 private:
  TPlexo2FormulDefinition* LookUpDefinition(const QString& Symbol, const QString& Version);

  vaxo::IPtr<TMain_ver1_0> FMain;
  std::unique_ptr<TPlexo2VCLFormuls> FVCLFormuls;
};

class TFormsFooter : public TDispatchObject<IFormsFooter> {
 public:
  vaxo::HResult Get_Text(TOleVariant& Value) override;
  vaxo::HResult Set_Text(const TOleVariant& Value) override;
  QString Text() const { return FText; }

 private:
  QString FText;
};

class TMain_ver1_0 : public TDispatchObject<IMain_ver1_0>, public TPrintModuleErrors {
 public:
  TMain_ver1_0();
  // A set of forms of the main object's version.
  virtual vaxo::IPtr<TSetForms_ver1_0> MakeSetForms();
  ~TMain_ver1_0() override;
  vaxo::IPtr<ISetForms_ver1_0> NewSetForms() override;
  // Files are not read: nothing is registered.
  std::int32_t RegisterFormsDefinitionsFromFile(const std::string& FileName) override;
  std::int32_t RegisterFormsDefinitionsFromData(const std::string& Data) override;
  std::int32_t FormDefinitionCount() override;
  vaxo::HResult Get_FormDefinitionSymbols(std::int32_t Index, const char16_t*& Value) override;
  vaxo::HResult Get_ApplicationHandle(TPrintWindowHandle& Value) override;
  vaxo::HResult Set_ApplicationHandle(TPrintWindowHandle Value) override;
  vaxo::HResult Get_FormsFooter(vaxo::IPtr<IFormsFooter>& Value) override;
  // The version of the definition at Index, kept like the symbols.
  vaxo::HResult Get_FormDefinitionVersions(std::int32_t Index, const char16_t*& Value);

  void SetEvents(IFeedBack* Events) { FEvents = Events; }
  IFeedBack* FeedBackIntf() const { return FEvents.get(); }
  // The registered lines ("SYMBOL=VERSION") in sorted order.
  QStringList DefinitionKeys() const;
  // The entry of a key, letter case ignored; none when not registered.
  const TRFormsDefs* Definition(const QString& Key) const;
  // The first registered line whose symbol is Symbol (case ignored).
  const std::pair<QString, TRFormsDefs>* DefinitionOfSymbol(const QString& Symbol) const;
  // Forgets every definition.
  void ClearDefinitions() { FFormDefs.clear(); }
  // Made for a print window when the process has no application yet.
  void EnsureApplication();
  // The text of the footer object; empty without one.
  QString FooterText() const;
  bool HasFooter() const { return static_cast<bool>(FFormsFooter); }

 protected:
  void* QueryOther(const vaxo::GUID& IID) override { return BaseQuery(IID); }

 private:
  bool FAppHandleCreated = false;
  std::vector<std::pair<QString, TRFormsDefs>> FFormDefs;  // sorted by key, case ignored
  vaxo::IPtr<TFormsFooter> FFormsFooter;
  std::u16string FLastDefinitionVersion;
  std::u16string FLastDefinitionSymbol;
  vaxo::IPtr<IFeedBack> FEvents;
};

// The definition elements of a layout text: symbol and version, upper-cased,
// and where each element's opening and closing tags lie.
struct TDefinitionElement {
  QString Symbol;
  QString Version;
  qsizetype Start = 0;  // the "<" of the opening tag
  qsizetype End = -1;   // past the closing tag; -1 when it has none
};
std::vector<TDefinitionElement> ScanDefinitionElements(const QString& Data);

// The main object of the entry point, made when none is alive; the caller
// gets a reference of its own.
vaxo::IPtr<TMain_ver1_0> OwnPrintModule();

}  // namespace app

// Keeps Events (replacing the last one) and answers the main object with a
// reference for the caller.
VAXO_EXPORT void FormOrvexMainInterface(app::IFeedBack* Events, app::IMain_ver1_0** Main);
