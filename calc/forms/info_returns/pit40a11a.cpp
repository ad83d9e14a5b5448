/*
 * Models a form that is either a PIT-40A or a PIT-11A, depending on which of two title boxes is
 * struck out. The fields are direct children of the form and reach one another through it, so a
 * rule in one field can read its siblings. On a PIT-40A the revenue gives the tax base, the typed
 * tax is set against the pension advance, and the two differences then correct that advance. In
 * the other states those amounts are emptied. Calculation fills or clears fields, while checking
 * reports gaps and contradictions between them.
 */
#include "calc/forms/info_returns/pit40a11a.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/person_input_forms.h"

namespace calc {
namespace pit40a11a {
namespace {

// Shared by the pension and the benefit revenue checks, so both rows word the gap alike.
constexpr const char* kNiePodanoPrzychoduDochodu = "Nie podano kwoty przychodu (dochodu).";
constexpr const char* kNiePodanoZaliczkiOrganuRentowego =
    "Nie podano kwoty zaliczki pobranej i odprowadzonej przez płatnika. Jeśli płatnik nie pobrał i "
    "nie odprowadził zaliczki, wpisz 0.";

// The cast is unchecked, so pNode must be a direct child of a TPIT40A11A. A field nested one level
// deeper would have its own parent misread as the form.
TPIT40A11A* FormularzPIT40A11A(const TFormNode* pNode) {
  return static_cast<TPIT40A11A*>(pNode->Parent());
}

// A PIT-40A has no benefits of social insurance.
void ZasilkiNaPIT40A(TPoleFormularza* pPole) {
  // The message is attached to the field passed in, while %s receives the position of the PIT-11A
  // strike-out, the box that made the form a PIT-40A.
  pPole->AddErr(errMid,
                TUserMsg{"Niepotrzebnie podano dane w wierszu \"Zasiłki pieniężne z ubezpieczenia "
                         "społecznego\" (skreślono \"PIT-11A\" w poz. %s - patrz przypisy).",
                         {}},
                {FormularzPIT40A11A(pPole)->SkresleniePIT11A->NumerPola()});
}

// The user has just ticked the other strike-out: this one is cleared.
void WyczyscDrugieSkreslenie(TPFLogiczne* pTo, TPFLogiczne* pDrugie) {
  // The short lock tells which of two ticked boxes is the newer one. With PIT-40A ticked and
  // PIT-11A ticked after it, the pass over PIT-40A finds the lock on PIT-11A and clears itself.
  // Without the lock test the box calculated first would give way, even if it were the new one.
  // When neither holds the lock both stay ticked, and DoCheckErrors reports it.
  if ((pTo->Value() || pDrugie->Value()) && pDrugie->Value() && pDrugie->ShortLock() &&
      !pTo->CalcLock())
    pTo->SetValue(false);
  // Done on every pass, cleared or not, so the box keeps counting as an entry and not as a
  // computed result.
  pTo->SetIsResultField(false);
}

}  // namespace

void TSkresleniePIT40A::DoCalculate() {
  TPFLogiczne::DoCalculate();
  WyczyscDrugieSkreslenie(this, FormularzPIT40A11A(this)->SkresleniePIT11A);
}

// The pair is checked from this box alone; TSkresleniePIT11A has no check of its own, so each
// message appears once.
void TSkresleniePIT40A::DoCheckErrors() {
  TPFLogiczne::DoCheckErrors();
  const bool pit40a = Value();
  const bool pit11a = FormularzPIT40A11A(this)->SkresleniePIT11A->Value();
  // With neither or both boxes ticked, JestPIT40A() and JestPIT11A() are both false, so the form
  // counts as neither kind and its tax part stays empty until the user corrects this.
  if (!pit40a && !pit11a)
    AddErr(errLow, TUserMsg{"Nie skreślono żadnej możliwości: \"PIT-40A\" lub \"PIT-11A\".", {}});
  if (pit40a && pit11a)
    AddErr(errMid, TUserMsg{"Skreślono jednocześnie: \"PIT-40A\" i \"PIT-11A\".", {}});
}

void TSkresleniePIT11A::DoCalculate() {
  TPFLogiczne::DoCalculate();
  WyczyscDrugieSkreslenie(this, FormularzPIT40A11A(this)->SkresleniePIT40A);
}

void TSkreslenieRoczneObliczPodatku::DoCalculate() {
  TPFLogiczne::DoCalculate();
  // Written on every pass, so the box follows the title boxes and an own tick by the user does not
  // last. It turns false when neither or both titles are struck out.
  SetValue(FormularzPIT40A11A(this)->JestPIT11A());
}

void TSkreslenieInforOdOrgRentowego::DoCalculate() {
  TPFLogiczne::DoCalculate();
  SetValue(FormularzPIT40A11A(this)->JestPIT40A());
}

// The tick itself is left as entered; the contradiction is just reported. If neither or both
// titles are struck out nothing is added here, as TSkresleniePIT40A reports that state.
void TZastapieniePIT40A::DoCalculate() {
  TPFLogiczne::DoCalculate();
  // Added in the check phase; the calculation phase drops it.
  if (Value() && FormularzPIT40A11A(this)->JestPIT40A())
    AddErr(errLow,
           TUserMsg{"Zaznaczono \"Zastąpienie PIT-40A\" a nie skreślono \"PIT-40A\" - popraw dane.",
                    {}});
}

void TPrzychodEmerytKraj::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  // Empty differs from 0: a typed revenue of 0 satisfies the check. This test also waits for
  // CheckAllErrors(), which the mirror test on the advance does not.
  if (CheckAllErrors() && Empty() && !FormularzPIT40A11A(this)->ZaliczkaEmerytKraj->Empty())
    AddErr(errLow, TUserMsg{kNiePodanoPrzychoduDochodu, {}});
}

void TZaliczkaEmerytKraj::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  // A typed 0 counts as given, which is what the message asks for when no advance was taken.
  if (Empty() && !FormularzPIT40A11A(this)->PrzychodEmerytKraj->Empty())
    AddErr(errLow, TUserMsg{kNiePodanoZaliczkiOrganuRentowego, {}});
}

void TPrzychodZasilekPieniezny::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPIT40A11A* form = FormularzPIT40A11A(this);
  const bool pit40a = form->JestPIT40A();
  // A missing amount matters just when the form is not a PIT-40A; on a PIT-40A the fault is the
  // opposite one, an amount that is present.
  if (CheckAllErrors() && !pit40a && Empty() && !form->ZaliczkaZasilekPieniezny->Empty())
    AddErr(errLow, TUserMsg{kNiePodanoPrzychoduDochodu, {}});
  if (pit40a && !Empty()) ZasilkiNaPIT40A(this);
}

void TZaliczkaZasilekPieniezny::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  TPIT40A11A* form = FormularzPIT40A11A(this);
  const bool pit40a = form->JestPIT40A();
  // Keeps the row to one message on a PIT-40A. With revenue 500 and advance 60 the revenue field
  // reports it and this one stays silent; with the advance alone this field reports it.
  if (pit40a && !Empty() && form->PrzychodZasilekPieniezny->Empty()) ZasilkiNaPIT40A(this);
  if (CheckAllErrors() && !pit40a && Empty() && !form->PrzychodZasilekPieniezny->Empty())
    AddErr(errLow, TUserMsg{kNiePodanoZaliczkiOrganuRentowego, {}});
}

void TPodstObliczPodatku::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT40A11A* form = FormularzPIT40A11A(this);
  // The test also fails when neither or both titles are struck out. The field is emptied, not set
  // to 0, so no amount is shown.
  if (!form->JestPIT40A()) {
    SetEmpty(true);
    return;
  }
  // A revenue of 30000 with a return of 1200 gives 28800. A return of 31000 exceeds the revenue
  // and gives 0, which keeps this non-negative field from receiving -1000.
  const Currency przychod = form->PrzychodEmerytKraj->Value();
  const Currency zwrot = form->ZwrotPotracenieArt34Ust10Ust10b->Value();
  // Both empty read as 0 and give 0.
  SetValue(zwrot <= przychod ? AmountSub(przychod, zwrot) : 0);
}

void TPodatekNalezny::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  if (!FormularzPIT40A11A(this)->JestPIT40A()) {
    SetEmpty(true);
    // The flag is set on both paths, so the field turns from computed to typed and back whenever
    // the strike-out changes.
    SetIsResultField(true);
    return;
  }
  SetIsResultField(false);
  // Added in the check phase; the calculation phase drops it.
  if (Empty()) AddErr(errLow, TUserMsg{"Nie podano kwoty podatku należnego.", {}});
}

void TRoznicaPodatekNalAZaliczka::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT40A11A* form = FormularzPIT40A11A(this);
  if (!form->JestPIT40A()) {
    SetEmpty(true);
    return;
  }
  // Tax 3000 and advance 2600 give 400 here and 0 in the mirror field; equal amounts give 0 in
  // both. At most one of the two differences is above 0.
  const Currency podatek = form->PodatekNalezny->Value();
  const Currency zaliczka = form->ZaliczkaEmerytKraj->Value();
  SetValue(zaliczka <= podatek ? AmountSub(podatek, zaliczka) : 0);
}

void TRoznicaZaliczkaAPodatekNal::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT40A11A* form = FormularzPIT40A11A(this);
  if (!form->JestPIT40A()) {
    SetEmpty(true);
    return;
  }
  // An empty tax reads as 0, so an advance of 2600 shows wholly as overpaid until the tax is
  // typed; TPodatekNalezny reports that gap.
  const Currency podatek = form->PodatekNalezny->Value();
  const Currency zaliczka = form->ZaliczkaEmerytKraj->Value();
  SetValue(podatek <= zaliczka ? AmountSub(zaliczka, podatek) : 0);
}

void TZaliczkaNaPodatekZNadplZapl::DoCalculate() {
  TKwotaCNieujemna::DoCalculate();
  TPIT40A11A* form = FormularzPIT40A11A(this);
  if (!form->JestPIT40A()) {
    SetEmpty(true);
    return;
  }
  // Kept as a Variant so that an empty advance can be passed on as empty in the last branch below,
  // where a Currency would turn it into 0.
  const Variant zaliczka = form->ZaliczkaEmerytKraj->AsVariant();
  const Currency do_zaplaty = form->RoznicaPodatekNalAZaliczka->Value();
  const Currency nadplata = form->RoznicaZaliczkaAPodatekNal->Value();
  // Needs both differences up to date. Advance 2600 with 400 to pay gives 3000; advance 3000 with
  // 400 overpaid gives 2600. Either way the result equals the tax due.
  if (do_zaplaty > 0)
    SetValue(AmountAdd(VarToAmount(zaliczka), do_zaplaty));
  else if (nadplata > 0)
    SetValue(AmountSub(VarToAmount(zaliczka), nadplata));
  else
    SetAsVariant(zaliczka);
}

}  // namespace pit40a11a

TPIT40A11A::TPIT40A11A(TFormNode* AParent, TKogoDane AKogoDane, const std::string& ACaption,
                       bool AEnable, pugi::xml_node pNode)
    : TFormularzKogoData(AParent, AKogoDane, ACaption, AEnable, pNode) {
  // An empty pugi node converts to false, which tells a form built without an XML element from one
  // built on it. The other constructor does not make this call.
  PierwszyFormularzWejsciowyUtworzony(AParent, AKogoDane, static_cast<bool>(pNode));
}

TPIT40A11A::TPIT40A11A(TFormNode* AParent, const std::string& ACaption, bool AEnabled)
    : TFormularzKogoData(AParent, ACaption, AEnabled) {}

// The field pointers are null until this has run, and the rules above use their siblings without a
// null test, so calculation and checking must come after it.
void TPIT40A11A::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-40A/11A");
  // A saved form comes back in the version it was saved in.
  const std::string wersja = wspolne_pola::WersjaZapisanegoFormularza(Node());
  SetVersion(wersja.empty() ? "18" : wersja);
  using namespace pit40a11a;
  SkresleniePIT40A = MakeNode<TSkresleniePIT40A>(this, "Skreśl \"PIT-40A\"");
  SkresleniePIT11A = MakeNode<TSkresleniePIT11A>(this, "Skreśl \"PIT-11A\"");
  SkreslenieRoczneObliczPodatku = MakeNode<TSkreslenieRoczneObliczPodatku>(
      this, "Skreśl \"ROCZNE OBLICZENIE PODATKU PRZEZ ORGAN RENTOWY\"");
  SkreslenieInforOdOrgRentowego = MakeNode<TSkreslenieInforOdOrgRentowego>(
      this, "Skreśl: \"INFORMACJA O DOCHODACH UZYSKANYCH OD ORGANU RENTOWEGO\"");
  RokPodatkowy = MakeNode<wspolne_pola::TRokPodatkowy>(this, "Rok");
  // Code that uses this pointer must test it first, since it stays null in years without the
  // field.
  if (ThisYear().ZastapieniePIT40A)
    ZastapieniePIT40A = MakeNode<TZastapieniePIT40A>(this, "Zastąpienie PIT-40A");
  NazwaOpisPlatnika = MakeNode<wspolne_pola::TNazwaOpisPlatnika>(
      this, "Dane skrótowe (opis) płatnika (np. nazwa organu rentowego, nazwa skrócona, REGON)");
  DaneIdentOsFiz = MakeNode<wspolne_pola::TDaneIdentOsFiz>(this, std::string());
  PrzychodEmerytKraj = MakeNode<TPrzychodEmerytKraj>(
      this,
      "Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 ustawy - "
      "Przychód (Dochód)");
  ZaliczkaEmerytKraj = MakeNode<TZaliczkaEmerytKraj>(
      this,
      "Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 ustawy - "
      "Zaliczka na podatek pobrana i odprowadzona przez płatnika");
  PrzychodZasilekPieniezny = MakeNode<TPrzychodZasilekPieniezny>(
      this, "Zasiłki pieniężne z ubezpieczenia społecznego - Przychód (Dochód)");
  ZaliczkaZasilekPieniezny = MakeNode<TZaliczkaZasilekPieniezny>(
      this,
      "Zasiłki pieniężne z ubezpieczenia społecznego - Zaliczka na podatek pobrana i odprowadzona "
      "przez płatnika");
  ZwrotPotracenieArt34Ust10Ust10b = MakeNode<TZwrotPotracenieArt34Ust10Ust10b>(
      this,
      "Kwota dokonanego w roku podatkowym zwrotu (potrącenia), o którym mowa w art. 34 ust. "
      "10-10b ustawy, nieuwzględniona przy poborze zaliczek przez organ rentowy - odliczenie od "
      "dochodu");
  // This field and the next two are plain entries: no formula or check of this form reads them.
  SkladkaZdrowotna = MakeNode<TSkladkaZdrowotna>(
      this,
      "Kwota składki na ubezpieczenie zdrowotne, o której mowa w art. 27b ustawy, tj. do wysokości "
      "7,75% podstawy jej wymiaru - odliczenie od podatku");
  ZwrotSkladkaZdrowotna = MakeNode<TZwrotSkladkaZdrowotna>(
      this,
      "Zwrot uprzednio zapłaconej i odliczonej składki na ubezpieczenie zdrowotne, otrzymany "
      "bezpośrednio od organu rentowego - doliczenie do podatku");
  PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100 = MakeNode<TPrzychodZwolArt21Ust1Pkt2Pkt75Pkt100>(
      this,
      "Przychód zwolniony od podatku na podstawie art. 21 ust. 1 pkt 2, 75 i 100 ustawy, np. "
      "renty przyznane na podstawie odrębnych przepisów o zaopatrzeniu inwalidów wojennych i "
      "wojskowych oraz ich rodzin, renty wypłacane osobom represjonowanym i członkom ich rodzin");
  PodstObliczPodatku = MakeNode<TPodstObliczPodatku>(this, "Podstawa obliczenia podatku");
  PodatekNalezny = MakeNode<TPodatekNalezny>(this, "Podatek należny");
  RoznicaPodatekNalAZaliczka = MakeNode<TRoznicaPodatekNalAZaliczka>(
      this, "Różnica pomiędzy podatkiem należnym a sumą pobranych zaliczek, DO ZAPŁATY");
  RoznicaZaliczkaAPodatekNal = MakeNode<TRoznicaZaliczkaAPodatekNal>(
      this, "Różnica pomiędzy sumą pobranych zaliczek a podatkiem należnym, NADPŁATA");
  ZaliczkaNaPodatekZNadplZapl = MakeNode<TZaliczkaNaPodatekZNadplZapl>(
      this,
      "Kwota zaliczki na podatek od emerytur - rent oraz innych krajowych świadczeń, o których "
      "mowa w art. 34 ust. 7 ustawy, uwzględniająca rozliczenie kwoty do zapłaty (nadpłaty)");
}

pugi::xml_node TPIT40A11A::CreateNode(pugi::xml_document* pDocument, pugi::xml_node pNode) {
  pugi::xml_node element = TFormularzKogoData::CreateNode(pDocument, pNode);
  // The counterpart of the read in InitializeChilds(). Without it a saved version "19" form would
  // come back as "18".
  wspolne_pola::ZapiszWersjeFormularza(element, Version());
  return element;
}

}  // namespace calc
