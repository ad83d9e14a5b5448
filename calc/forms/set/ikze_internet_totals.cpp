/*
 * Sums a person's IKZE payments and internet-use deductions over the forms of the set and reports
 * sums above the cap. Each total is a calculated field that reaches the set through its root and
 * empties itself when the person takes no part; otherwise it stores the sum first and checks it
 * afterwards. Both rely on TFormyOsobyLimitow to choose the forms and the person's part of each.
 * The IKZE total has a further rule for minors, bound by employment income. The section classes at
 * the end create these fields for the taxpayer and for the spouse.
 */
#include "calc/forms/set/ikze_internet_totals.h"

#include <functional>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/format/date_time.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/forms/set/person/person_split_support.h"

namespace calc {
namespace {

constexpr const char* kIKZEPonadLimit =
    "Suma wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) danej osoby fizycznej "
    "(%s) wykazanych w PIT-36L i/lub PIT/O przekracza limit %s zł. Popraw wprowadzone dane.";
constexpr const char* kIKZEMaloletniegoPonadDochod =
    "Wpłaty dokonywane przez małoletniego na IKZE nie mogą przekroczyć dochodów uzyskanych przez "
    "niego w danym roku z pracy wykonywanej na podstawie umowy o pracę. Popraw wprowadzone dane. "
    "Suma wpłat na IKZE danej osoby fizycznej (%s) wykazanych w PIT-36L i/lub PIT/O przekracza "
    "ten limit. Popraw wprowadzone dane.";
constexpr const char* kIKZEMaloletniegoBezPIT =
    "Wpłaty dokonywane przez małoletniego (%s) na IKZE nie mogą przekroczyć dochodów uzyskanych "
    "przez niego w danym roku z pracy wykonywanej na podstawie umowy o pracę. Nie załączono "
    "PIT-36 / PIT-37 dla małoletniego, więc program nie jest w stanie pilnować tego limitu.";
constexpr const char* kInternetPonadLimit =
    "Suma kwot do odliczenia wydatków z tytułu użytkowania sieci Internet danej osoby fizycznej "
    "(%s) wykazanych w PIT/O przekracza limit %s zł. Popraw wprowadzone dane.";

// A person is a minor for IKZE when he turns 15 after the tax year.
constexpr int kWiekPelnoletnosciIKZE = 15;

// The forms of the set of one person as the totals see them.
class TFormyOsobyLimitow {
 public:
  // The settlement kind is read once, here. The totals build a new object in each calculation, so
  // the stored flag does not outlive a change of the kind.
  TFormyOsobyLimitow(TZestawFormularzy* pZestaw, TKogoDane pKogo)
      : FZestaw(pZestaw),
        FKogo(pKogo),
        FRazem(pZestaw->_RodzajRozliczenia() == rroMalzonkowRazem) {}

  // Calls pVisit for every form of the set in its order.
  void Przejdz(const std::function<void(TFormularz*)>& pVisit) const {
    const int count = FZestaw->Count();
    for (int i = 0; i < count; ++i)
      if (TFormularz* form = FZestaw->GetItem(i)) pVisit(form);
  }
  // A form that is not a TCustomFormularzKogoData has no owner to compare and so belongs to
  // nobody; the type test must stay ahead of the cast.
  bool Osoby(TFormularz* pForm) const {
    return pForm->Is<TCustomFormularzKogoData>() &&
           static_cast<TCustomFormularzKogoData*>(pForm)->KogoDane() == FKogo;
  }
  // A PIT-36/PIT-37 the person files (or any, on a joint return).
  bool SkalaOsoby(TFormularz* pForm) const {
    return pForm->Is<TPITSkala>() && (FRazem || Osoby(pForm));
  }

  // The forms of the set of a class (or a descendant) in its order, after
  // the set's read hook a walk of the whole set runs. A set holds mostly
  // information returns (a thousand PIT-11 forms in a large one) that none
  // of the totals reads, and they are recalculated on every edit.
  TFormulDataList::TItemsView Formy(const TNodeClass& pKlasa) const {
    static_cast<void>(FZestaw->Count());
    return FZestaw->ItemsOfClass(pKlasa);
  }

  // The person takes part: a PIT/O on his PIT-28 or on a PIT-36/PIT-37 he
  // files, or (IKZE only) a PIT-36L of his. Every such list is read, not
  // only up to the first with a PIT/O: the total follows each of them.
  bool Uczestniczy(bool pZPIT36L) const {
    bool jest = false;
    const TFormulDataList::TItemsView pit28 = Formy(TPIT28::StaticClass());
    for (TFormularz* form : *pit28)
      if (Osoby(form) && static_cast<TPIT28*>(form)->PIT28_VaxoO->Count() > 0) jest = true;
    const TFormulDataList::TItemsView skala = Formy(TPITSkala::StaticClass());
    for (TFormularz* form : *skala)
      if (SkalaOsoby(form) && static_cast<TPITSkala*>(form)->VaxoO->Count() > 0) jest = true;
    // A PIT-36L counts by itself, with no annex needed, because it has an IKZE field of its own.
    if (pZPIT36L) {
      const TFormulDataList::TItemsView pit36l = FZestaw->ItemsOfClassName(klasy::kPIT36L);
      for (TFormularz* form : *pit36l)
        if (Osoby(form)) jest = true;
    }
    return jest;
  }

  // Every PIT/O of the person's PIT-28 and of every PIT-36/PIT-37, whoever's,
  // in the set's order.
  void PrzejdzPITO(const std::function<void(pito::TPITO*)>& pVisit) const {
    // Empty places and annexes of other classes are passed over, so pVisit can rely on a non-null
    // PIT/O.
    auto lista = [&](TVaxoO* pLista) {
      for (int i = 0; i < pLista->Count(); ++i) {
        TFormularz* annex = pLista->GetItem(i);
        if (annex != nullptr && annex->Is<pito::TPITO>()) pVisit(static_cast<pito::TPITO*>(annex));
      }
    };
    auto z_formularza = [&](TFormularz* form) {
      if (form->Is<TPIT28>() && Osoby(form)) lista(static_cast<TPIT28*>(form)->PIT28_VaxoO);
      // No owner test here, unlike for PIT-28: a PIT/O of a scale return has a part for each
      // spouse, and the visitors read only the part of FKogo. The spouse's deductions on the
      // taxpayer's form are found this way.
      if (form->Is<TPITSkala>()) lista(static_cast<TPITSkala*>(form)->VaxoO);
    };
    const TFormulDataList::TItemsView pit28 = Formy(TPIT28::StaticClass());
    const TFormulDataList::TItemsView skala = Formy(TPITSkala::StaticClass());
    // Forms of both kinds are visited in the order of the whole set.
    if (!pit28->empty() && !skala->empty()) {
      Przejdz(z_formularza);
      return;
    }
    // At most one of the two views has forms at this point, so going through that one keeps the
    // set's order. If both are empty, the loop does nothing.
    for (TFormularz* form : pit28->empty() ? *skala : *pit28) z_formularza(form);
  }
  void PrzejdzPIT36L(const std::function<void(TPIT36L*)>& pVisit) const {
    const TFormulDataList::TItemsView pit36l = Formy(TPIT36L::StaticClass());
    for (TFormularz* form : *pit36l)
      if (Osoby(form)) pVisit(static_cast<TPIT36L*>(form));
  }
  // Picks the part of the annex that belongs to FKogo. Adding up both parts would charge one
  // person with the other's deductions.
  pito::TOdliczeniaOdDochodu* OdliczeniaPITO(pito::TPITO* pPITO) const {
    return pPITO->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(FKogo);
  }

  // The first PIT-36/PIT-37 the person files.
  TPITSkala* PITSkala() const {
    // On a joint return SkalaOsoby accepts any scale return, so for the spouse this can be the
    // taxpayer's form.
    const TFormulDataList::TItemsView skala = Formy(TPITSkala::StaticClass());
    for (TFormularz* form : *skala)
      if (SkalaOsoby(form)) return static_cast<TPITSkala*>(form);
    return nullptr;
  }
  TCustomDaneIdentyfikacyjneOsobyFizycznej* DaneNaPITSkala(TPITSkala* pPIT) const {
    return pPIT->DaneIdentyfikacyjneOsobyFizycznej->DaneIdentyfikacyjneOsoby(FKogo);
  }

  // First name and surname, each the first filled one in the set's order on
  // the PIT-36/PIT-37 forms and the PIT-36L of the person.
  std::string Nazwa() const {
    std::string imie;
    std::string nazwisko;
    // The two names are filled independently: if the first form has only a surname, the first name
    // may still come from a later one.
    auto z = [&](TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane) {
      if (imie.empty()) imie = pDane->PierwszeImie->AsVariant().AsString();
      if (nazwisko.empty()) nazwisko = pDane->Nazwisko->AsVariant().AsString();
    };
    Przejdz([&](TFormularz* form) {
      // Scale returns are read whoever owns them, but always in the section of FKogo, so the other
      // spouse's name is not picked up.
      if (form->Is<TPITSkala>()) z(DaneNaPITSkala(static_cast<TPITSkala*>(form)));
      if (form->Is<TPIT36L>() && Osoby(form)) z(static_cast<TPIT36L*>(form)->DaneIdentyfikacyjne);
    });
    if (imie.empty() && nazwisko.empty()) {
      // Without a return showing the name, the person's own copy of it.
      if (TCalcPodatnik* osoba = PodatnikZestawu(FZestaw, FKogo)) {
        imie = osoba->DaneIdentyfikacyjne->PierwszeImie->AsVariant().AsString();
        nazwisko = osoba->DaneIdentyfikacyjne->Nazwisko->AsVariant().AsString();
      }
    }
    return imie + " " + nazwisko;
  }

  TZestawFormularzy* Zestaw() const { return FZestaw; }
  TKogoDane Kogo() const { return FKogo; }

 private:
  TZestawFormularzy* FZestaw;
  TKogoDane FKogo;
  bool FRazem;
};

// Gives nullptr when the node does not hang under a set; both totals then stop after the base
// calculation, with no sum and no message.
TZestawFormularzy* ZestawSumyLimitu(const TFormNode* pNode) {
  TFormNode* root = const_cast<TFormNode*>(pNode)->Root();
  return root != nullptr && root->Is<TZestawFormularzy>() ? static_cast<TZestawFormularzy*>(root)
                                                          : nullptr;
}

void DodajBladLimitu(TZestawFormularzy* pZestaw, TErrorWeight pWaga, const char* pTekst,
                     std::initializer_list<TFormatArg> pArgumenty) {
  pZestaw->AddErr(pWaga, TUserMsg{pTekst, {}}, pArgumenty);
}

}  // namespace

// ---------------------------------------------------------------------------
// IKZE

void TWplatyNaIKZEOgolem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TZestawFormularzy* zestaw = ZestawSumyLimitu(this);
  const TKogoDane kogo = KogoDane();
  if (zestaw == nullptr || (kogo != kdPod && kogo != kdMal)) return;
  const TFormyOsobyLimitow formy(zestaw, kogo);
  // Taking no part leaves the field empty, which differs from a person who takes part but has paid
  // nothing and gets a sum of 0.
  if (!formy.Uczestniczy(true)) {
    SetEmpty(true);
    return;
  }

  Currency suma = 0;
  double data_urodzenia = 0;
  bool jest_data = false;
  // Each filled date replaces the one before it, so the last form visited decides. PIT-36L forms
  // are visited after the PIT/O annexes, and a date there prevails.
  auto data = [&](TPFData* pData) {
    if (pData->Empty()) return;
    data_urodzenia = pData->Value();
    jest_data = true;
  };
  formy.PrzejdzPITO([&](pito::TPITO* pPITO) {
    suma = AmountAdd(suma, podzial::Kwota(formy.OdliczeniaPITO(pPITO)->PITO_WplatyNaIKZE));
    data(pPITO->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(kogo)->DataUrodzenia);
  });
  formy.PrzejdzPIT36L([&](TPIT36L* pPIT) {
    suma = AmountAdd(suma, podzial::Kwota(pPIT->PIT36L_WplatyNaKontoIKZE));
    data(pPIT->DaneIdentyfikacyjne->DataUrodzenia);
  });
  // The full sum is stored even when it is above the cap; the checks below only report and never
  // lower it.
  SetValue(suma);

  const int rok = RokPodatkowy();
  const Currency limit = KwotaLimituPodatkowego(lpLimitMAXKwotaWplatNaIKZE, rok);
  // Shared by adults and by minors whose income reaches the yearly limit. A sum equal to the limit
  // is still allowed.
  auto regula_doroslych = [&] {
    if (suma > limit)
      DodajBladLimitu(zestaw, errMid, kIKZEPonadLimit,
                      {formy.Nazwa(), LimitPodatkowyJakoTekst(lpLimitMAXKwotaWplatNaIKZE, rok)});
  };
  // Only the year of birth counts. For tax year 2025 a person born in 2010 gives 2025 and falls
  // under the adult rule, while one born in 2011 gives 2026 and is a minor. With no date on any
  // form the person is treated as an adult.
  if (!jest_data || DecodeDate(data_urodzenia).year + kWiekPelnoletnosciIKZE <= rok) {
    regula_doroslych();
    return;
  }

  // The minor's own messages appear only under the full check, while the adult rule reports
  // regardless of it.
  const bool pelna_kontrola = zestaw->CheckAllErrors();
  TPITSkala* pit = formy.PITSkala();
  // Without a scale return there is no employment income to compare with, so the user gets just a
  // notice, and only if something was paid in.
  if (pit == nullptr) {
    if (pelna_kontrola && suma > 0)
      DodajBladLimitu(zestaw, errInfo, kIKZEMaloletniegoBezPIT, {formy.Nazwa()});
    return;
  }
  TCustomDaneIdentyfikacyjneOsobyFizycznej* dane = formy.DaneNaPITSkala(pit);
  const std::string nazwa =
      dane->PierwszeImie->AsVariant().AsString() + " " + dane->Nazwisko->AsVariant().AsString();
  // The person's own column of employment income is taken, since a joint return holds one for each
  // spouse.
  TDochodyStosunekPracy* praca = pit->DochodyStosunekPracy->DochodyOsoby(kogo);
  const Currency przychod = podzial::Kwota(praca->PIT36PIT37_PrzychSP);
  const Currency koszty = podzial::Kwota(praca->PIT36PIT37_KosztySP);
  // Costs above revenue mean no income at all, so any payment is too much. This case is settled
  // before the subtraction below, which then cannot give a negative income.
  if (przychod < koszty) {
    if (pelna_kontrola && suma > 0)
      DodajBladLimitu(zestaw, errMid, kIKZEMaloletniegoPonadDochod, {nazwa});
    return;
  }
  const Currency dochod = AmountSub(przychod, koszty);
  // The lower of income and yearly limit binds. With a limit of 9 000, an income of 12 000 leaves
  // the cap at 9 000 under the adult rule, while an income of 5 000 makes 5 000 the cap.
  if (dochod >= limit) {
    regula_doroslych();
    return;
  }
  // Paying in exactly the whole income is allowed; only a sum above it is reported.
  if (pelna_kontrola && suma > dochod)
    DodajBladLimitu(zestaw, errMid, kIKZEMaloletniegoPonadDochod, {nazwa});
}

// ---------------------------------------------------------------------------
// Internet relief

void TUlgaInternetowaDoOdliczeniaOgolem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TZestawFormularzy* zestaw = ZestawSumyLimitu(this);
  const TKogoDane kogo = KogoDane();
  if (zestaw == nullptr || (kogo != kdPod && kogo != kdMal)) return;
  const TFormyOsobyLimitow formy(zestaw, kogo);
  // Passing false leaves PIT-36L out: this relief is read from PIT/O annexes alone, so a person
  // with only a PIT-36L gets an empty field.
  if (!formy.Uczestniczy(false)) {
    SetEmpty(true);
    return;
  }
  Currency suma = 0;
  formy.PrzejdzPITO([&](pito::TPITO* pPITO) {
    suma = AmountAdd(suma, podzial::Kwota(formy.OdliczeniaPITO(pPITO)->PITO_UlgaInternetowa));
  });
  SetValue(suma);
  const int rok = RokPodatkowy();
  // The stored sum is not cut to the limit. The message appears only above the limit, and it does
  // not wait for the full check.
  if (suma > KwotaLimituPodatkowego(lpLimitRocznyWydatekNaInternet, rok))
    DodajBladLimitu(zestaw, errMid, kInternetPonadLimit,
                    {formy.Nazwa(), LimitPodatkowyJakoTekst(lpLimitRocznyWydatekNaInternet, rok)});
}

// ---------------------------------------------------------------------------
// The sections

void TWplatyNaIKZEOgolemOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  WplatyNaIKZEOgolem = MakeNode<TWplatyNaIKZEOgolem>(
      this,
      "Suma wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) - ze wszystkich "
      "formularzy danej osoby fizycznej");
}

void TUlgaInternetowaDoOdliczeniaOgolemOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  UlgaInternetowaDoOdliczeniaOgolem = MakeNode<TUlgaInternetowaDoOdliczeniaOgolem>(
      this,
      "Suma kwot do odliczenia wydatków z tytułu użytkowania sieci Internet - ze wszystkich "
      "formularzy danej osoby fizycznej");
}

void TWplatyNaIKZEOgolemMalzonkow::InitializeChilds() {
  TFormNode::InitializeChilds();
  // The order matters to the getter below, which takes index 1 from slot 0 for the taxpayer and
  // index 2 from slot 1 for the spouse.
  FOsoby[0] = MakeNode<TWplatyNaIKZEOgolemOsoby>(this, kdPod, true, "Dane podatnika", true);
  FOsoby[1] = MakeNode<TWplatyNaIKZEOgolemOsoby>(this, kdMal, false, "Dane małżonka", true);
}

TWplatyNaIKZEOgolemOsoby* TWplatyNaIKZEOgolemMalzonkow::GetWplatyNaIKZEOgolem(int pIndex) const {
  // The mask drops the higher bits before the test: 130 becomes 2 and gives the spouse's section,
  // while 128 becomes 0 and gives nullptr.
  const int index = pIndex & 0x7F;
  return index == 1 || index == 2 ? FOsoby[index - 1] : nullptr;
}

void TUlgaInternetowaDoOdliczeniaOgolemMalzonkow::InitializeChilds() {
  TFormNode::InitializeChilds();
  // Slot 0 has to be the taxpayer's and slot 1 the spouse's, because the getter turns its index
  // into a slot by subtracting 1.
  FOsoby[0] =
      MakeNode<TUlgaInternetowaDoOdliczeniaOgolemOsoby>(this, kdPod, true, "Dane podatnika", true);
  FOsoby[1] =
      MakeNode<TUlgaInternetowaDoOdliczeniaOgolemOsoby>(this, kdMal, false, "Dane małżonka", true);
}

TUlgaInternetowaDoOdliczeniaOgolemOsoby*
TUlgaInternetowaDoOdliczeniaOgolemMalzonkow::GetUlgaInternetowaDoOdliczeniaOgolem(
    int pIndex) const {
  const int index = pIndex & 0x7F;
  // The range test comes before the array access, so an index such as 0 or 3 gives nullptr instead
  // of reading outside the two slots. Callers have to expect that result.
  return index == 1 || index == 2 ? FOsoby[index - 1] : nullptr;
}

}  // namespace calc
