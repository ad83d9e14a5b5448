// One person's identification data and the host's view of it.
#include "calc/assistant/modules/identification/dane_identyfikacyjne.h"

#include "calc/assistant/fields/asy_field_binding.h"
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/messages/user_messages.h"
#include "calc/assistant/modules/income/income_support.h"
#include "calc/assistant/nodes/node_binding.h"

namespace calc::assistant {
namespace dane_ident {

// The return field serves only as a test here: when the caller gives none, the one bound by
// CalcField() is asked whether the user locked it. The base method still gets the original
// pCalcField, so a null argument is passed on as null and not replaced by the field found here.
void TAsyText::Update(TPoleFormularza* pCalcField, bool pLoadMessages) {
  TPoleFormularza* pole = pCalcField != nullptr ? pCalcField : CalcField();
  // Either lock state lets the text follow the return. With both off the call does nothing, so the
  // answer keeps its text and no messages are loaded.
  const bool follows = LockedUnasigned() || Locked();
  // With no return field at all there is no user lock to respect, so the base update still runs. A
  // field locked by the user blocks it even when the answer itself would follow.
  if (follows && (pole == nullptr || !pole->CalcLockByUser()))
    assistant::TAsyText::Update(pCalcField, pLoadMessages);
}

// The qualified node type matters: it gives the answer the restricted Update above, which a plain
// assistant text does not have. The text id is left empty.
TAsyText* NewAsyText(TSysNode* parent) {
  return NewNode<TNodeObject<TAsyText, TAsyFieldFacade<vaxo::IAsyText>>>(parent, std::string());
}

}  // namespace dane_ident

namespace {

// Each accessor fetches the item's answer and hands out its interface, so the facade holds no
// values of its own. The accessors are noexcept, so an exception leaving one would end the
// program.
class TDaneIdentyfikacyjneFacade : public TAsyNodeFacade<vaxo::IDaneIdentyfikacyjne> {
 public:
  // The host has its own enumeration of persons, hence the conversion; the collection's facade
  // converts the other way in Add.
  vaxo::TKogoDane_transfer Kogo() noexcept override {
    return THolder::ConvertToTrans(Item().Kogo());
  }
  vaxo::IPtr<vaxo::IAsyText> NrIdent() noexcept override { return Text(Item().NrIdent()); }
  vaxo::IPtr<vaxo::IAsyText> Nazwisko() noexcept override { return Text(Item().Nazwisko()); }
  vaxo::IPtr<vaxo::IAsyText> Imie() noexcept override { return Text(Item().Imie()); }
  vaxo::IPtr<vaxo::IAsyDate> DataUrodzenia() noexcept override {
    return IntfOf<vaxo::IAsyDate>(Item().DataUrodzenia());
  }
  vaxo::IPtr<vaxo::IAsyText> Kraj() noexcept override { return Text(Item().Kraj()); }
  vaxo::IPtr<vaxo::IAsyText> Wojewodztwo() noexcept override { return Text(Item().Wojewodztwo()); }
  vaxo::IPtr<vaxo::IAsyText> Powiat() noexcept override { return Text(Item().Powiat()); }
  vaxo::IPtr<vaxo::IAsyText> Gmina() noexcept override { return Text(Item().Gmina()); }
  vaxo::IPtr<vaxo::IAsyText> Ulica() noexcept override { return Text(Item().Ulica()); }
  vaxo::IPtr<vaxo::IAsyText> NrDomu() noexcept override { return Text(Item().NrDomu()); }
  vaxo::IPtr<vaxo::IAsyText> NrLokalu() noexcept override { return Text(Item().NrLokalu()); }
  vaxo::IPtr<vaxo::IAsyText> Miescowosc() noexcept override { return Text(Item().Miescowosc()); }
  vaxo::IPtr<vaxo::IAsyText> KodPocztowy() noexcept override { return Text(Item().KodPocztowy()); }
  vaxo::IPtr<vaxo::IAsyText> Poczta() noexcept override { return Text(Item().Poczta()); }
  vaxo::IPtr<vaxo::IAsyText> UrzadSkarbowy() noexcept override {
    return Text(Item().UrzadSkarbowy());
  }
  vaxo::IPtr<vaxo::IAsyBoolean> Ten_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków() noexcept
      override {
    return Bool(Item().Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow());
  }
  vaxo::IPtr<vaxo::IAsyBoolean> PITD_OrzeczenieSeparacji() noexcept override {
    return Bool(Item().PITD_OrzeczenieSeparacji());
  }
  vaxo::IPtr<vaxo::IAsyBoolean> PITO_NieWypelniamDanychMalzonkaNaPITO() noexcept override {
    return Bool(Item().PITO_NieWypelniamDanychMalzonkaNaPITO());
  }
  vaxo::IPtr<vaxo::IAsyBoolean> PodatnikBezMalzonek() noexcept override {
    return Bool(Item().PodatnikBezMalzonek());
  }
  vaxo::IPtr<vaxo::IAsyBoolean> MalzonekZmarl() noexcept override {
    return Bool(Item().MalzonekZmarl());
  }
  vaxo::IPtr<vaxo::IAsyBoolean> BrakWspolnMajatkow() noexcept override {
    return Bool(Item().BrakWspolnMajatkow());
  }
  vaxo::IPtr<vaxo::IAsyBoolean> AdresZamieszMalzonkTakiSamJakPodatn() noexcept override {
    return Bool(Item().AdresZamieszMalzonkTakiSamJakPodatn());
  }

 protected:
  // Protected and not virtual: outside code cannot delete an object through a pointer to the
  // facade.
  ~TDaneIdentyfikacyjneFacade() = default;

 private:
  // The cast is unchecked. It holds because NewAsyDaneIdentyfikacyjne joins this facade to a
  // TAsyDaneIdentyfikacyjne; joining it to another node class would make every accessor here
  // undefined.
  TAsyDaneIdentyfikacyjne& Item() noexcept {
    return static_cast<TAsyDaneIdentyfikacyjne&>(this->Node());
  }
  static vaxo::IPtr<vaxo::IAsyText> Text(TAsyField* field) { return IntfOf<vaxo::IAsyText>(field); }
  static vaxo::IPtr<vaxo::IAsyBoolean> Bool(TAsyField* field) {
    return IntfOf<vaxo::IAsyBoolean>(field);
  }
};

}  // namespace

// Joins the item to its facade and passes the text id and the person on to the constructor. An
// item made here directly is not checked against items the person already has; the collection's
// Add does that.
TAsyDaneIdentyfikacyjne* NewAsyDaneIdentyfikacyjne(TSysNode* parent, TKogoDane kogo) {
  return NewNode<TNodeObject<TAsyDaneIdentyfikacyjne, TDaneIdentyfikacyjneFacade>>(
      parent, "TAsyDaneIdentyfikacyjne", kogo);
}

// Until this has run, the answer pointers are null and the getters return null. The base children
// are made first, then this class's own.
void TAsyDaneIdentyfikacyjne::CreateChildren() {
  TKogoNode::CreateChildren();
  FNrIdent = dane_ident::NewAsyText(this);
  FNazwisko = dane_ident::NewAsyText(this);
  FImie = dane_ident::NewAsyText(this);
  // The date and the switches below come from the general factories, so the user lock test in
  // dane_ident::TAsyText::Update does not apply to them.
  FDataUrodzenia = NewAsyDate(this);
  FKraj = dane_ident::NewAsyText(this);
  FWojewodztwo = dane_ident::NewAsyText(this);
  FPowiat = dane_ident::NewAsyText(this);
  FGmina = dane_ident::NewAsyText(this);
  FUlica = dane_ident::NewAsyText(this);
  FNrDomu = dane_ident::NewAsyText(this);
  FNrLokalu = dane_ident::NewAsyText(this);
  FMiescowosc = dane_ident::NewAsyText(this);
  FKodPocztowy = dane_ident::NewAsyText(this);
  FPoczta = dane_ident::NewAsyText(this);
  FUrzadSkarbowy = dane_ident::NewAsyText(this);
  FTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow = NewAsyBoolean(this);
  FPITD_OrzeczenieSeparacji = NewAsyBoolean(this);
  FPITO_NieWypelniamDanychMalzonkaNaPITO = NewAsyBoolean(this);
  FPodatnikBezMalzonek = NewAsyBoolean(this);
  FMalzonekZmarl = NewAsyBoolean(this);
  FBrakWspolnMajatkow = NewAsyBoolean(this);
  FAdresZamieszMalzonkTakiSamJakPodatn = NewAsyBoolean(this);
}

// Turning LockedUnasigned on is what makes the test in dane_ident::TAsyText::Update pass again. A
// text whose return field is locked by the user still stays as it is.
void TAsyDaneIdentyfikacyjne::ClearLocks() {
  // The resets stay within the item: passed on, each would synchronise the
  // return, which writes the answers' old texts over the return's before
  // the next Update could read them.
  AsyWithoutNotifications(*this, [this] {
    // The casts give the list one element type, without which the loop would not compile. Of the
    // switches only PodatnikBezMalzonek is reset; the other six keep their lock state, so a new
    // answer that should follow the return again has to be added here by hand.
    for (TAsyField* field :
         {static_cast<TAsyField*>(FNrIdent), static_cast<TAsyField*>(FNazwisko),
          static_cast<TAsyField*>(FImie), static_cast<TAsyField*>(FDataUrodzenia),
          static_cast<TAsyField*>(FKraj), static_cast<TAsyField*>(FWojewodztwo),
          static_cast<TAsyField*>(FPowiat), static_cast<TAsyField*>(FGmina),
          static_cast<TAsyField*>(FUlica), static_cast<TAsyField*>(FNrDomu),
          static_cast<TAsyField*>(FNrLokalu), static_cast<TAsyField*>(FMiescowosc),
          static_cast<TAsyField*>(FKodPocztowy), static_cast<TAsyField*>(FPoczta),
          static_cast<TAsyField*>(FUrzadSkarbowy), static_cast<TAsyField*>(FPodatnikBezMalzonek)})
      field->SetLockedUnasigned(true);
  });
}

void TAsyDaneIdentyfikacyjne::CheckErrors() {
  TKogoNode::CheckErrors();
  THZestaw* holder = Holder();
  // A missing set counts as not joint, so the checks below still run without a holder.
  const bool joint = holder != nullptr && holder->GetRodzajRozliczenia() == rroMalzonkowRazem;
  // Both switches tested below make sense on a joint return, so there is nothing to report for
  // one.
  if (joint) return;
  if (FTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow->Value())
    FTen_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow->UserMessageCls()->Add(
        "Wybrano inny rodzaj rozliczenia niż \"Rozliczenie małżonków razem\" i jednocześnie "
        "zaznaczono \"Ten urząd wykaż na wspólnym rozliczeniu małżonków\" - popraw wprowadzone "
        "dane.",
        vaxo::err_Mid);
  // Only the spouse's item is tested, as the switch compares the spouse's address with the
  // taxpayer's. If it is set on the kdPod item, no message appears. This check is independent of
  // the one above, so a spouse with both switches set gets two messages, each on its own answer.
  if (Kogo() == kdMal && FAdresZamieszMalzonkTakiSamJakPodatn->Value())
    FAdresZamieszMalzonkTakiSamJakPodatn->UserMessageCls()->Add(
        "Zaznaczono przełącznik dotyczący wspólnego PIT-36/PIT-37, a wybrano inny rodzaj "
        "rozliczenia niż małżonków razem.",
        vaxo::err_Mid);
}

}  // namespace calc::assistant
