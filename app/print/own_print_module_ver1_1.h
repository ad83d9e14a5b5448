#pragma once
// The print module's objects of versions 1.1 and 1.2. Each version has a
// main object of its own per process, reached through its own entry point;
// the three entry points never share one. A main object of 1.1 or 1.2
// keeps the events object it was made with and makes sets of its version;
// those make forms and fields of version 1.1. Interfaces of 1.1 that do
// not extend those of 1.0 (the main object's and the set's) are answered by
// a view that shares the object's count.
#include <string>
#include <vector>

#include "app/print/own_print_module.h"
#include "app/print/print_module_interfaces_ver1_1.h"

namespace app {

class TMain_ver1_1;
class TMain_ver1_2;

// The main objects of versions 1.1 and 1.2 while they live, as the
// interface named to a client asked for a form's definition; none when the
// version's main object does not exist.
IMain_ver1_1* LiveMain_ver1_1();
IMain_ver1_1* LiveMain_ver1_2();

// An interface of an object answered by a member of it: queries and the
// count go to the object, the dispatch members answer success.
template <typename I>
class TInterfaceView : public I {
 public:
  explicit TInterfaceView(vaxo::IInterface& Owner) : FOwner(Owner) {}
  TInterfaceView(const TInterfaceView&) = delete;
  TInterfaceView& operator=(const TInterfaceView&) = delete;
  vaxo::HResult QueryInterface(const vaxo::GUID& IID, void** Obj) override {
    return FOwner.QueryInterface(IID, Obj);
  }
  std::int32_t AddRef() override { return FOwner.AddRef(); }
  std::int32_t Release() override { return FOwner.Release(); }
  vaxo::HResult GetTypeInfoCount(std::int32_t* Count) override {
    if (Count != nullptr) *Count = 0;
    return vaxo::S_OK;
  }
  vaxo::HResult GetTypeInfo(std::int32_t, std::int32_t, void** TypeInfo) override {
    if (TypeInfo != nullptr) *TypeInfo = nullptr;
    return vaxo::S_OK;
  }
  vaxo::HResult GetIDsOfNames(const vaxo::GUID&, void*, std::int32_t, std::int32_t,
                              void*) override {
    return vaxo::S_OK;
  }
  vaxo::HResult Invoke(std::int32_t, const vaxo::GUID&, std::int32_t, std::uint16_t, void*, void*,
                       void*, void*) override {
    return vaxo::S_OK;
  }

 protected:
  ~TInterfaceView() = default;
  vaxo::IInterface& FOwner;
};

class TField_ver1_1 : public TField_ver1_0 {
 public:
  using TField_ver1_0::TField_ver1_0;

 protected:
  bool IsVersion1_1() const override { return true; }
};

class TSetForms_ver1_1;

// Known to its set while it lives, so that a print window can name the
// form of the document chosen in it.
class TForm_ver1_1 : public TForm_ver1_0 {
 public:
  TForm_ver1_1(TSetForms_ver1_1& Set, std::string Symbol);
  ~TForm_ver1_1() override;

 protected:
  bool IsVersion1_1() const override { return true; }

 private:
  TSetForms_ver1_1& FSet;
};

class TSetForms_ver1_1 : public TSetForms_ver1_0 {
 public:
  explicit TSetForms_ver1_1(TMain_ver1_0& Main);

  // The members of the set's interface of version 1.1.
  vaxo::IPtr<IForm_ver1_1> NewForm_ver1_1(const std::string& FormSymbol);
  vaxo::IPtr<IPrintWindow_ver1_1> NewPrintWindow_ver1_1();
  vaxo::IPtr<IPrintWindow_ver1_2> NewPrintWindow_ver1_2();
  // The set as ISetForms_ver1_1, with a reference for the caller.
  virtual vaxo::IPtr<ISetForms_ver1_1> Interface_ver1_1();
  // The first living form of the document; none without one.
  TForm_ver1_1* FormOfDocument(const TPlexo2FormulData* Document) const;
  void FormMade(TForm_ver1_1& Form) { FForms.push_back(&Form); }
  void FormGone(TForm_ver1_1& Form) { std::erase(FForms, &Form); }

 protected:
  void* QueryOther(const vaxo::GUID& IID) override;
  vaxo::IPtr<TForm_ver1_0> MakeForm(const std::string& FormSymbol) override;
  IMain_ver1_1* RegistrationMain() const override;

  template <typename I>
  class TView : public TInterfaceView<I> {
   public:
    explicit TView(TSetForms_ver1_1& Set)
        : TInterfaceView<I>(static_cast<ISetForms_ver1_0&>(Set)), FSet(Set) {}
    vaxo::IPtr<IForm_ver1_1> NewForm(const std::string& FormSymbol) override {
      return FSet.NewForm_ver1_1(FormSymbol);
    }
    vaxo::IPtr<IPrintWindow_ver1_1> NewPrintWindow() override {
      return FSet.NewPrintWindow_ver1_1();
    }
    vaxo::IPtr<IPrintWindow_ver1_2> NewPrintWindow_ver1_2() override {
      return FSet.NewPrintWindow_ver1_2();
    }

   protected:
    TSetForms_ver1_1& FSet;
  };

 private:
  TView<ISetForms_ver1_1> FView;
  std::vector<TForm_ver1_1*> FForms;  // observed: each form holds the set
};

class TSetForms_ver1_2 : public TSetForms_ver1_1 {
 public:
  explicit TSetForms_ver1_2(TMain_ver1_0& Main);

  vaxo::IPtr<IPrintWindow_ver1_3> NewPrintWindow_ver1_3();
  vaxo::IPtr<ISetForms_ver1_1> Interface_ver1_1() override;
  vaxo::IPtr<ISetForms_ver1_2> Interface_ver1_2();

 protected:
  void* QueryOther(const vaxo::GUID& IID) override;
  IMain_ver1_1* RegistrationMain() const override;

 private:
  class TView12 : public TView<ISetForms_ver1_2> {
   public:
    explicit TView12(TSetForms_ver1_2& Set) : TView<ISetForms_ver1_2>(Set), FSet12(Set) {}
    vaxo::IPtr<IPrintWindow_ver1_3> NewPrintWindow_ver1_3() override {
      return FSet12.NewPrintWindow_ver1_3();
    }

   private:
    TSetForms_ver1_2& FSet12;
  };
  TView12 FView12;
};

class TMain_ver1_1 : public TMain_ver1_0 {
 public:
  TMain_ver1_1();
  ~TMain_ver1_1() override;
  vaxo::IPtr<TSetForms_ver1_0> MakeSetForms() override;
  // The main object as IMain_ver1_1, without a reference.
  virtual IMain_ver1_1& Interface_ver1_1() { return FView; }
  vaxo::HResult Get_Events(vaxo::IPtr<IFeedBack>& Value);
  vaxo::HResult Set_Events(IFeedBack* Value);

 protected:
  void* QueryOther(const vaxo::GUID& IID) override;

  template <typename I>
  class TView : public TInterfaceView<I> {
   public:
    explicit TView(TMain_ver1_1& Main)
        : TInterfaceView<I>(static_cast<IMain_ver1_0&>(Main)), FMain(Main) {}
    vaxo::IPtr<ISetForms_ver1_1> NewSetForms() override {
      vaxo::IPtr<TSetForms_ver1_0> set = FMain.MakeSetForms();
      return static_cast<TSetForms_ver1_1&>(*set).Interface_ver1_1();
    }
    std::int32_t RegisterFormsDefinitionsFromFile(const std::string& FileName) override {
      return FMain.RegisterFormsDefinitionsFromFile(FileName);
    }
    std::int32_t RegisterFormsDefinitionsFromData(const std::string& Data) override {
      return FMain.RegisterFormsDefinitionsFromData(Data);
    }
    std::int32_t FormDefinitionCount() override { return FMain.FormDefinitionCount(); }
    vaxo::HResult Get_FormDefinitionSymbols(std::int32_t Index, const char16_t*& Value) override {
      return FMain.Get_FormDefinitionSymbols(Index, Value);
    }
    vaxo::HResult Get_ApplicationHandle(TPrintWindowHandle& Value) override {
      return FMain.Get_ApplicationHandle(Value);
    }
    vaxo::HResult Set_ApplicationHandle(TPrintWindowHandle Value) override {
      return FMain.Set_ApplicationHandle(Value);
    }
    vaxo::HResult Get_FormsFooter(vaxo::IPtr<IFormsFooter>& Value) override {
      return FMain.Get_FormsFooter(Value);
    }
    vaxo::HResult Get_Events(vaxo::IPtr<IFeedBack>& Value) override {
      return FMain.Get_Events(Value);
    }
    vaxo::HResult Set_Events(IFeedBack* Value) override { return FMain.Set_Events(Value); }

   protected:
    TMain_ver1_1& FMain;
  };

 private:
  TView<IMain_ver1_1> FView;
};

class TMain_ver1_2 : public TMain_ver1_1 {
 public:
  TMain_ver1_2();
  ~TMain_ver1_2() override;
  // Still of version 1.1: only NewSetForms_ver1_2 makes sets of 1.2.
  vaxo::IPtr<TSetForms_ver1_2> NewSetForms_ver1_2();
  IMain_ver1_1& Interface_ver1_1() override { return FView12; }
  IMain_ver1_2& Interface_ver1_2() { return FView12; }

 protected:
  void* QueryOther(const vaxo::GUID& IID) override;

 private:
  class TView12 : public TView<IMain_ver1_2> {
   public:
    explicit TView12(TMain_ver1_2& Main) : TView<IMain_ver1_2>(Main), FMain12(Main) {}
    vaxo::IPtr<ISetForms_ver1_2> NewSetForms_ver1_2() override {
      return FMain12.NewSetForms_ver1_2()->Interface_ver1_2();
    }

   private:
    TMain_ver1_2& FMain12;
  };
  TView12 FView12;
};

// The main objects of the two entry points, made when none is alive; the
// caller gets a reference of its own.
vaxo::IPtr<TMain_ver1_1> OwnPrintModule_ver1_1(IFeedBack* Events);
vaxo::IPtr<TMain_ver1_2> OwnPrintModule_ver1_2(IFeedBack* Events);

}  // namespace app

// Each answers its version's main object with a reference for the caller.
// Events is kept only by the call that makes the main object.
VAXO_EXPORT void FormOrvexMainInterface_ver1_1(app::IFeedBack* Events, app::IMain_ver1_1** Main);
VAXO_EXPORT void FormOrvexMainInterface_ver1_2(app::IFeedBack* Events, app::IMain_ver1_2** Main);
