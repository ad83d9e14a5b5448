/*
 * Gives a form module its default behaviour and turns it into the set of callbacks a registration
 * routine takes. Procs wraps the virtual members in lambdas, so a call through a callback reaches
 * the override of the concrete module. Calculation goes straight to the library-bound context,
 * while information requests split between two tables built from that context and constant answers
 * read from the identity.
 */
#include "app/modules/forms/form_module.h"

#include <QtGlobal>

#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

QString TopicGroupUS() { return QStringLiteral(u"01. US - Urząd skarbowy"); }

// A null pointer and a context of another class both come back as null from dynamic_cast, so
// callers need one test for both.
TPolaFormulVaxoCalc* LibraryBound(TPITFormulCalc* PolaFormul) {
  return dynamic_cast<TPolaFormulVaxoCalc*>(PolaFormul);
}

TFormModule::TFormModule(TFormModuleIdentity Identity) : FIdentity(std::move(Identity)) {}

TFormModule::~TFormModule() = default;

void TFormModule::Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                             TPITFormulCalc* PolaFormul) const {
  // The manager makes every context of a module with a class from the
  // module's own NewCalc, so anything else is a fault of the program.
  TPolaFormulVaxoCalc* calc = LibraryBound(PolaFormul);
  if (!calc)
    qFatal("%s:%d: form %s: its context is not bound to the calculation library", __FILE__,
           __LINE__, qPrintable(FIdentity.ProjectSymbol));
  calc->Obliczenia(NrPola, NrPolaZmienianego);
}

void TFormModule::Formatowanie(std::uint16_t, std::uint16_t, TPITFormulCalc*) const {}

TInfoAnswer TFormModule::IdentityAnswer(std::uint8_t Nr) const {
  // Empty texts and zeros become the default answer, the same one an unknown request gets, so a
  // caller cannot tell an unset identity field from an unsupported request.
  const auto text = [](const QString& s) { return s.isEmpty() ? TInfoAnswer() : TInfoAnswer(s); };
  const auto number = [](int n) { return n == 0 ? TInfoAnswer() : TInfoAnswer::Number(n); };
  switch (Nr) {
    case ir_ProjectSymbol:
      return text(FIdentity.ProjectSymbol);
    case ir_FileName:
      return text(FIdentity.FileName);
    case ir_DocGroup:
      return text(FIdentity.DocGroup);
    case ir_ShortCaption:
      return text(FIdentity.ShortCaption);
    case ir_DocCaption:
      return text(FIdentity.DocCaption);
    case ir_TopicGroup:
      return text(FIdentity.TopicGroup);
    case ir_TopicSubgroup:
      return text(FIdentity.TopicSubgroup);
    case ir_Aktualnosc:
      return number(FIdentity.Aktualnosc);
    case ir_DataWaznocciOd:
      return number(FIdentity.DataWaznocciOd);
    case ir_ShortCaption2:
      return text(FIdentity.ShortCaption2);
    default:
      return TInfoAnswer();
  }
}

TInfoAnswer TFormModule::Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul, std::uint16_t) const {
  TPolaFormulVaxoCalc* calc = LibraryBound(PolaFormul);
  switch (Nr) {
    case ir_KolPor: {
      if (!calc) return TInfoAnswer();
      const QStringList keys = DoFieldsOrder(*calc);
      // An empty list skips the call, so a module that keeps the default DoFieldsOrder builds no
      // order table here. Otherwise the keys travel as one newline-separated text, in list order.
      if (!keys.isEmpty()) calc->TworzTabKolejnosci(keys.join(u'\n'));
      return TInfoAnswer();
    }
    case ir_TabPodpol: {
      if (!calc) return TInfoAnswer();
      // The local keeps hold of the form while the raw pointer from get() is in use.
      const vaxo::IPtr<vaxo::IDataTransferForm> form = calc->MainForm();
      calc->TworzTabPodpol(TPolaFormulVaxoCalc::TworzTabPodpolZFormy(form.get(), {}));
      return TInfoAnswer();
    }
    default:
      return IdentityAnswer(Nr);
  }
}

void* TFormModule::FieldEvent(int, QWidget*, TPITFormulCalc*, TFormulEditManager*,
                              TFormulField*) const {
  return nullptr;
}

QStringList TFormModule::DoFieldsOrder(TPolaFormulVaxoCalc&) const { return {}; }

TFormModuleProcs TFormModule::Procs() const {
  // The lambdas hold a bare this, so the module must outlive every copy of the returned
  // procedures. FieldEvents and CalcClass stay unset when the module declines them.
  TFormModuleProcs p;
  p.Obliczenia = [this](std::uint16_t nr, std::uint16_t changed, TPITFormulCalc* c) {
    Obliczenia(nr, changed, c);
  };
  p.Formatowanie = [this](std::uint16_t nr, std::uint16_t changed, TPITFormulCalc* c) {
    Formatowanie(nr, changed, c);
  };
  p.Info = [this](std::uint8_t nr, TPITFormulCalc* c, std::uint16_t field) {
    return Info(nr, c, field);
  };
  if (HasFieldEvents())
    p.FieldEvents = [this](int id, QWidget* w, TPITFormulCalc* c, TFormulEditManager* m,
                           TFormulField* f) { return FieldEvent(id, w, c, m, f); };
  // Without a class of its own the manager makes the plain context.
  if (HasOwnClass()) p.CalcClass = [this] { return NewCalc(); };
  return p;
}

}  // namespace app
