/*
 * Builds the print module's main objects, sets and forms of the two later interface versions and
 * hands them out through two exported entry points. A main object makes sets, a set makes forms
 * and print windows, and each living form is listed in its set. Clients hold views, members of
 * those objects that forward calls and counting to their owner. Two process-wide pointers remember
 * the living main objects without owning them, so one is reused until its last reference goes and
 * its destructor clears the pointer.
 */
#include "app/print/own_print_module_ver1_1.h"

#include <exception>
#include <utility>

#include "app/print/print_window_ver1_1.h"

namespace app {
namespace {

TMain_ver1_1* gMain_ver1_1 = nullptr;  // the version-1.1 entry point's main object
TMain_ver1_2* gMain_ver1_2 = nullptr;  // the version-1.2 entry point's main object

// Keeps exceptions of any type from crossing the interface: the caller gets E_UNEXPECTED instead.
template <typename F>
vaxo::HResult GuardedMember(F&& f) {
  try {
    f();
    return vaxo::S_OK;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace

IMain_ver1_1* LiveMain_ver1_1() {
  return gMain_ver1_1 != nullptr ? &gMain_ver1_1->Interface_ver1_1() : nullptr;
}

IMain_ver1_1* LiveMain_ver1_2() {
  return gMain_ver1_2 != nullptr ? &gMain_ver1_2->Interface_ver1_1() : nullptr;
}

// --- forms -------------------------------------------------------------------------

TForm_ver1_1::TForm_ver1_1(TSetForms_ver1_1& Set, std::string Symbol)
    : TForm_ver1_0(Set, std::move(Symbol)), FSet(Set) {
  // The set keeps a bare pointer to this form, so the destructor must take it out again, or
  // FormOfDocument would walk into a dead object.
  FSet.FormMade(*this);
}

TForm_ver1_1::~TForm_ver1_1() { FSet.FormGone(*this); }

// --- sets of forms ------------------------------------------------------------------

TSetForms_ver1_1::TSetForms_ver1_1(TMain_ver1_0& Main) : TSetForms_ver1_0(Main), FView(*this) {}

void* TSetForms_ver1_1::QueryOther(const vaxo::GUID& IID) {
  // The cast matters because the result travels as void*: it must already point at the interface
  // asked for.
  if (IID == ISetForms_ver1_1::IID) return static_cast<ISetForms_ver1_1*>(&FView);
  return TSetForms_ver1_0::QueryOther(IID);
}

vaxo::IPtr<ISetForms_ver1_1> TSetForms_ver1_1::Interface_ver1_1() {
  return vaxo::IPtr<ISetForms_ver1_1>(&FView);
}

vaxo::IPtr<TForm_ver1_0> TSetForms_ver1_1::MakeForm(const std::string& FormSymbol) {
  return vaxo::MakeInterfaced<TForm_ver1_1>(*this, FormSymbol);
}

IMain_ver1_1* TSetForms_ver1_1::RegistrationMain() const { return LiveMain_ver1_1(); }

// Goes through the forms in the order they were made, so when two have the same document the older
// one wins.
TForm_ver1_1* TSetForms_ver1_1::FormOfDocument(const TPlexo2FormulData* Document) const {
  for (TForm_ver1_1* form : FForms)
    if (form->Document() == Document) return form;
  return nullptr;
}

vaxo::IPtr<IForm_ver1_1> TSetForms_ver1_1::NewForm_ver1_1(const std::string& FormSymbol) {
  return AddForm(FormSymbol);
}

vaxo::IPtr<IPrintWindow_ver1_1> TSetForms_ver1_1::NewPrintWindow_ver1_1() {
  return MakePrintWindow_ver1_1(*this);
}

vaxo::IPtr<IPrintWindow_ver1_2> TSetForms_ver1_1::NewPrintWindow_ver1_2() {
  return MakePrintWindow_ver1_2(*this);
}

TSetForms_ver1_2::TSetForms_ver1_2(TMain_ver1_0& Main) : TSetForms_ver1_1(Main), FView12(*this) {}

void* TSetForms_ver1_2::QueryOther(const vaxo::GUID& IID) {
  // The 1.2 interface extends the 1.1 one, so either question gets the same view; the inherited
  // FView is not handed out by a set of this class.
  if (IID == ISetForms_ver1_2::IID || IID == ISetForms_ver1_1::IID)
    return static_cast<ISetForms_ver1_2*>(&FView12);
  return TSetForms_ver1_1::QueryOther(IID);
}

vaxo::IPtr<ISetForms_ver1_1> TSetForms_ver1_2::Interface_ver1_1() {
  return vaxo::IPtr<ISetForms_ver1_1>(&FView12);
}

vaxo::IPtr<ISetForms_ver1_2> TSetForms_ver1_2::Interface_ver1_2() {
  return vaxo::IPtr<ISetForms_ver1_2>(&FView12);
}

IMain_ver1_1* TSetForms_ver1_2::RegistrationMain() const { return LiveMain_ver1_2(); }

vaxo::IPtr<IPrintWindow_ver1_3> TSetForms_ver1_2::NewPrintWindow_ver1_3() {
  return MakePrintWindow_ver1_3(*this);
}

// --- main objects -------------------------------------------------------------------

TMain_ver1_1::TMain_ver1_1() : FView(*this) {}

TMain_ver1_1::~TMain_ver1_1() {
  // Also runs for a 1.2 object, whose address is not the one kept here, so the 1.1 main object
  // stays known.
  if (gMain_ver1_1 == this) gMain_ver1_1 = nullptr;
}

void* TMain_ver1_1::QueryOther(const vaxo::GUID& IID) {
  if (IID == IMain_ver1_1::IID) return &Interface_ver1_1();
  return TMain_ver1_0::QueryOther(IID);
}

// TView::NewSetForms casts the result to TSetForms_ver1_1 without a check, so an override must
// make that class or one derived from it.
vaxo::IPtr<TSetForms_ver1_0> TMain_ver1_1::MakeSetForms() {
  return vaxo::MakeInterfaced<TSetForms_ver1_1>(*this);
}

vaxo::HResult TMain_ver1_1::Get_Events(vaxo::IPtr<IFeedBack>& Value) {
  return GuardedMember([&] { Value = FeedBackIntf(); });
}

vaxo::HResult TMain_ver1_1::Set_Events(IFeedBack* Value) {
  return GuardedMember([&] { SetEvents(Value); });
}

TMain_ver1_2::TMain_ver1_2() : FView12(*this) {}

TMain_ver1_2::~TMain_ver1_2() {
  if (gMain_ver1_2 == this) gMain_ver1_2 = nullptr;
}

void* TMain_ver1_2::QueryOther(const vaxo::GUID& IID) {
  if (IID == IMain_ver1_1::IID) return static_cast<IMain_ver1_1*>(&FView12);
  return TMain_ver1_1::QueryOther(IID);
}

vaxo::IPtr<TSetForms_ver1_2> TMain_ver1_2::NewSetForms_ver1_2() {
  return vaxo::MakeInterfaced<TSetForms_ver1_2>(*this);
}

vaxo::IPtr<TMain_ver1_1> OwnPrintModule_ver1_1(IFeedBack* Events) {
  if (gMain_ver1_1 != nullptr) return vaxo::IPtr<TMain_ver1_1>(gMain_ver1_1);
  vaxo::IPtr<TMain_ver1_1> main = vaxo::MakeInterfaced<TMain_ver1_1>();
  // A bare pointer on purpose of counting: a reference held here would keep the object alive for
  // good, and its destructor would never clear the pointer.
  gMain_ver1_1 = main.get();
  main->Set_Events(Events);
  return main;
}

vaxo::IPtr<TMain_ver1_2> OwnPrintModule_ver1_2(IFeedBack* Events) {
  if (gMain_ver1_2 != nullptr) return vaxo::IPtr<TMain_ver1_2>(gMain_ver1_2);
  vaxo::IPtr<TMain_ver1_2> main = vaxo::MakeInterfaced<TMain_ver1_2>();
  gMain_ver1_2 = main.get();
  main->Set_Events(Events);
  return main;
}

}  // namespace app

VAXO_EXPORT void FormOrvexMainInterface_ver1_1(app::IFeedBack* Events, app::IMain_ver1_1** Main) {
  if (Main == nullptr) return;
  *Main = nullptr;
  try {
    vaxo::IPtr<app::TMain_ver1_1> main = app::OwnPrintModule_ver1_1(Events);
    app::IMain_ver1_1& answer = main->Interface_ver1_1();
    // main gives up its reference at the end of the block, so the caller needs one of its own: a
    // new object goes from one to two here and back to one. The view passes the count on to the
    // main object.
    answer.AddRef();
    *Main = &answer;
  } catch (const std::exception&) {
    *Main = nullptr;
  }
}

VAXO_EXPORT void FormOrvexMainInterface_ver1_2(app::IFeedBack* Events, app::IMain_ver1_2** Main) {
  if (Main == nullptr) return;
  *Main = nullptr;
  try {
    vaxo::IPtr<app::TMain_ver1_2> main = app::OwnPrintModule_ver1_2(Events);
    app::IMain_ver1_2& answer = main->Interface_ver1_2();
    answer.AddRef();
    *Main = &answer;
  } catch (const std::exception&) {
    *Main = nullptr;
  }
}
