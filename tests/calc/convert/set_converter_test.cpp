// A return carried to another settlement kind: what the new set holds, what
// stays behind, that the source is never touched, and the list of what
// stands in the way of a change.
#include "calc/convert/set_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_attachments.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/deductions_income.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "shared/exception.h"
#include "support/every_input_fill.h"

namespace calc::test::konwerter {
namespace {

using every_input::WypelnijPola;
using every_input::WypelnijPozycje;
using vaxo::IPtr;

// Pairs a set's implementation with the interface that keeps it alive. The helpers reach the form
// tree through z(), while the tests call the program's side through intf. The set comes either
// empty for a given settlement kind or from a conversion, so the result of Konwertuj can be
// wrapped and inspected like any other set.
struct ZestawKonw {
  explicit ZestawKonw(vaxo::TDataTransfer_RodzajRozliczenia kind)
      : impl(NewDataTransferSet(kind)), intf(impl->DataTransferSetIntf()) {}
  // Members are initialised in the order they are declared, so impl is read from set.get() before
  // set is moved into intf. With the two members swapped, set would already have been moved from
  // when ImplOf looked at it.
  explicit ZestawKonw(IPtr<vaxo::IDataTransferSet> set)
      : impl(ImplOf<TDataTransferSet>(set.get())), intf(std::move(set)) {}
  // Hands out a mutable reference from a const method, which is why helpers taking a const
  // ZestawKonw can still reach forms they may change.
  TZestawFormularzy& z() const { return *impl->Zestaw(); }
  // A plain pointer that owns nothing: it is good only as long as intf below holds the set.
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

// Adds a form through the model, not through the program's interface, so no wrapper has to be held
// for it. An empty wersja leaves the version the form was made with. On refusal the test is marked
// failed with the set's own message and null is returned, so callers that use the result at once
// count on the class being admitted.
TCustomFormularzKogoData* Dodaj(ZestawKonw& s, std::string_view klasa, TKogoDane kogo,
                                std::string_view wersja = {}) {
  TCustomFormularzKogoData* form = s.z().AddForm(klasa, kogo);
  EXPECT_NE(form, nullptr) << klasa << ": " << s.z().LastErrorMessage();
  if (form != nullptr && !wersja.empty()) form->SetVersion(std::string(wersja));
  return form;
}

// The program's hold on the forms it made: a form lives while its wrapper
// is held.
struct Trzymane {
  IPtr<vaxo::IDataTransferPITSkala> pit;
  IPtr<vaxo::IDataTransferPITO> pito;
  IPtr<vaxo::IDataTransferPITD> pitd;
  IPtr<vaxo::IDataTransferPITB> pitb;
  IPtr<vaxo::IDataTransferPITZG> pitzg;
  IPtr<vaxo::IDataTransferORDZU> ordzu;
  IPtr<vaxo::IDataTransferUSPW> uspw;
  IPtr<vaxo::IDataTransferUPOA> upoa0, upoa1;
};

// Every input of the person's forms filled: a PIT-36 with a PIT/O and a
// PIT/D through the program's items, and every stand-alone kind the set
// admits, with annexes, through the model's fields.
void WypelnijOsobe(ZestawKonw& s, TKogoDane kogo, int& k, std::deque<Trzymane>& trzymane) {
  // The model and the program's interface name the person with different enumerations. Anything
  // but kdPod is taken as the spouse here.
  const vaxo::TKogoDanePIT wiersz = kogo == kdPod ? vaxo::kogo_podatnika : vaxo::kogo_malzonka;
  // The wrappers are stored in the caller's deque so that they outlive this function; held in
  // locals, they would be released on return and the forms would go with them. Adding the second
  // person's entry does not move the first one.
  Trzymane& t = trzymane.emplace_back();
  IPtr<vaxo::IDataTransferPITSkala>& pit = t.pit;
  ASSERT_EQ(s.intf->GetPITSkala(wiersz, true, vaxo::rp_PIT36, &pit), vaxo::S_OK);
  ASSERT_TRUE(pit);
  // References to the fields of t, so what the calls below write through them is held by the entry
  // in the deque.
  IPtr<vaxo::IDataTransferPITO>& pito = t.pito;
  IPtr<vaxo::IDataTransferPITD>& pitd = t.pitd;
  ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
  ASSERT_EQ(pit->GetDataTransferPITD(0, true, &pitd), vaxo::S_OK);
  // The annexes of the return's own person and those of no person.
  ASSERT_EQ(pit->GetDataTransferPITB(wiersz, 0, true, &t.pitb), vaxo::S_OK);
  ASSERT_EQ(pit->GetDataTransferPITZG(wiersz, 0, true, &t.pitzg), vaxo::S_OK);
  ASSERT_EQ(pit->GetDataTransferORDZU(0, true, &t.ordzu), vaxo::S_OK);
  ASSERT_EQ(pit->GetDataTransferUSPW(0, true, vaxo::urpUspDefault, &t.uspw), vaxo::S_OK);
  // View 1 is asked for with creation on, and view 0 on the next line with creation off. Finding
  // view 0 there relies on the first request having brought it into being as well, so the two
  // calls cannot be swapped.
  ASSERT_EQ(pit->GetDataTransferUPOA(1, true, &t.upoa1), vaxo::S_OK);
  ASSERT_EQ(pit->GetDataTransferUPOA(0, false, &t.upoa0), vaxo::S_OK);
  ASSERT_TRUE(t.pitb && t.pitzg && t.ordzu && t.uspw && t.upoa0 && t.upoa1);
  // The casts give the list one element type, which a braced list in a range-for needs. The
  // receipt views are left out: they are held, but not filled. The counter k runs on by reference
  // through both fill helpers and, in the test with two persons, through both calls of this
  // function.
  for (vaxo::IDataTransferForm* form : {static_cast<vaxo::IDataTransferForm*>(pit.get()),
                                        static_cast<vaxo::IDataTransferForm*>(pito.get()),
                                        static_cast<vaxo::IDataTransferForm*>(pitd.get()),
                                        static_cast<vaxo::IDataTransferForm*>(t.pitb.get()),
                                        static_cast<vaxo::IDataTransferForm*>(t.pitzg.get()),
                                        static_cast<vaxo::IDataTransferForm*>(t.ordzu.get()),
                                        static_cast<vaxo::IDataTransferForm*>(t.uspw.get())})
    WypelnijPozycje(form, k);

  std::vector<TFormularz*> forms;
  auto* pit28 = static_cast<TPIT28*>(Dodaj(s, "TPIT28", kogo));
  forms.push_back(pit28);
  // Two annexes of the same kind, put into the list themselves so that each gets its own filling
  // pass. The single-parent test later expects both of them in the converted PIT-28.
  forms.push_back(pit28->PIT28_Vaxo28A->AddPIT28A());
  forms.push_back(pit28->PIT28_Vaxo28A->AddPIT28A());
  for (std::string_view klasa : {"TPIT36L", "TPIT38", "TPIT39", "TPITCFC", "TPIT16A"})
    forms.push_back(Dodaj(s, klasa, kogo));
  // The versions are added out of order, 24, 23, 24 here and 9, 8 for the PIT-8C, while the
  // converted set is expected to list 23 before 24 and 8 before 9. The two forms of version 24
  // also make the place among equals matter when Odpowiednik looks for a counterpart.
  forms.push_back(Dodaj(s, "TPIT11", kogo, "24"));
  forms.push_back(Dodaj(s, "TPIT11", kogo, "23"));
  forms.push_back(Dodaj(s, "TPIT11", kogo, "24"));
  forms.push_back(Dodaj(s, "TPIT8C", kogo, "9"));
  forms.push_back(Dodaj(s, "TPIT8C", kogo, "8"));
  forms.push_back(Dodaj(s, "TPIT40A11A", kogo, "19"));
  forms.push_back(Dodaj(s, "TPITR", kogo, "19"));
  for (TFormularz* form : forms) {
    ASSERT_NE(form, nullptr);
    WypelnijPola(form, k);
  }
  // The receipts of the two forms differ in one number, so a receipt landing on the wrong form
  // would show in the comparison.
  s.z().FormularzOsoby("TPIT38", kogo)->SetUPOData("Type=1\r\nStates=200\r\nzip=0");
  s.z().FormularzOsoby("TPITSkala", kogo)->SetUPOData("Type=1\r\nStates=300\r\nzip=0");
}

// The forms of a set in their order: class, person and version.
std::vector<std::string> Spis(const ZestawKonw& s) {
  std::vector<std::string> spis;
  for (int i = 0; i < s.z().GetCountWithoutCalcInvok(); ++i) {
    TFormularz* form = s.z().GetItem(i);
    const std::string_view klasa = form->ClassName();
    // The version is written for the four classes that the tests add in a chosen version. A
    // spouse's PIT-38 reads "TPIT38/mal" and a taxpayer's PIT-11 of version 23 reads "TPIT11 v23".
    const bool wersje =
        klasa == "TPIT11" || klasa == "TPITR" || klasa == "TPIT40A11A" || klasa == "TPIT8C";
    spis.push_back(std::string(klasa) + (form->GetKogoForm() == kdMal ? "/mal" : "") +
                   (wersje ? " v" + form->Version() : ""));
  }
  return spis;
}

// A position's value as the user sees it: a box ticked or not (one saved
// unticked comes back empty, which looks the same), any other position
// empty or its text without the node identifiers the text carries.
std::string Wartosc(TPoleFormularza& pole) {
  if (pole.Is<TPFLogiczne>()) return static_cast<TPFLogiczne&>(pole).Value() ? "tak" : "nie";
  if (pole.Empty()) return "<pusta>";
  std::string text;
  const std::string surowy = pole.GetAsText();
  std::size_t at = 0;
  // The bound is inclusive so that an empty last line still counts: "17=abc" gives "abc|", while
  // "17=abc\r\n" gives "abc|0|". When no further line break is found, end is the size of the text
  // and at becomes size + 1, which ends the loop.
  while (at <= surowy.size()) {
    std::size_t end = surowy.find('\n', at);
    if (end == std::string::npos) end = surowy.size();
    std::string line = surowy.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t eq = line.find('=');
    // The prefix is cut when everything before the first "=" is digits: "12=3=4" becomes "3=4",
    // while "a=b" stays whole because its first non-digit comes before the "=".
    if (eq != std::string::npos && line.find_first_not_of("0123456789") == eq)
      line = line.substr(eq + 1);
    // An item of a choice saved unticked comes back empty.
    text += (line.empty() ? std::string("0") : line) + "|";
    // The lines after the first are the sub-positions, compared on their
    // own.
    if (pole.ChildCount() > 0) break;
    at = end + 1;
  }
  return text;
}

// Every position the user can type, of the two forms and of their annexes,
// compared value by value; each one that differs is named with both values.
void PorownajWejscia(TFormNode& a, TFormNode& b, const std::string& sciezka,
                     std::vector<std::string>& roznice, int& porownane) {
  // The path grows by one class name per level and goes in front of each difference. It is built
  // from the first form, so it can be followed in the source.
  const std::string tu = sciezka + "/" + std::string(a.ClassName());
  // The program's items add option groups of their own at the end of a
  // form they wrap; the model's nodes come first.
  const auto ca = a.Childs();
  const auto cb = b.Childs();
  std::size_t wspolne = std::min(ca.size(), cb.size());
  const auto grupaProgramu = [](TFormNode* n) { return n->ClassName() == "TPFEnum"; };
  // Stays true when both nodes have the same number of children, since neither loop then runs.
  // Otherwise each surplus child, on whichever side, must be a TPFEnum for the shapes to count as
  // equal.
  bool dodane = true;
  for (std::size_t i = wspolne; i < ca.size(); ++i) dodane = dodane && grupaProgramu(ca[i]);
  for (std::size_t i = wspolne; i < cb.size(); ++i) dodane = dodane && grupaProgramu(cb[i]);
  // Stops the descent at this node: the cast of b further down is sound only when both nodes have
  // the same class, and children paired by index would no longer correspond. The class names of
  // both child lists are reported, split by "||". The node's siblings are still compared by the
  // caller.
  if (a.ClassName() != b.ClassName() || !dodane) {
    std::string dzieci;
    for (TFormNode* c : a.Childs()) dzieci += " " + std::string(c->ClassName());
    dzieci += " ||";
    for (TFormNode* c : b.Childs()) dzieci += " " + std::string(c->ClassName());
    roznice.push_back(tu + ": inny kształt (" + std::string(b.ClassName()) + ")" + dzieci);
    return;
  }
  if (a.Is<TPoleFormularza>()) {
    auto& pa = static_cast<TPoleFormularza&>(a);
    auto& pb = static_cast<TPoleFormularza&>(b);
    // The first form decides what counts as an input. A result position is left out because it is
    // computed, unless the user has locked it, in which case its value was entered and has to be
    // carried like the rest.
    if (!pa.IsResultField() || pa.CalcLockByUser()) {
      // Counts equal and differing positions alike, so the total tells how much was looked at, not
      // how much matched.
      ++porownane;
      const std::string wa = Wartosc(pa);
      const std::string wb = Wartosc(pb);
      if (wa != wb) roznice.push_back(tu + ": " + wa + " -> " + wb);
    }
  }
  // Goes down below positions as well as groups. Wartosc can therefore stop after the first line
  // of a position with sub-positions: they get their own comparison here.
  for (std::size_t i = 0; i < wspolne; ++i) PorownajWejscia(*ca[i], *cb[i], tu, roznice, porownane);
}

// Collects all the differences of a form into one failure message. The source goes first, since
// the first argument decides which positions are inputs. The number of positions compared is
// returned so that a caller can rule out a pass in which nothing was compared.
int ExpectSameInputs(TFormularz* a, TFormularz* b) {
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  // The expectations above do not leave the function, so this check is what keeps a missing form
  // from being dereferenced.
  if (a == nullptr || b == nullptr) return 0;
  std::vector<std::string> roznice;
  int porownane = 0;
  PorownajWejscia(*a, *b, "", roznice, porownane);
  std::string all;
  for (const std::string& r : roznice) all += r + "\n";
  EXPECT_TRUE(roznice.empty()) << a->ClassName() << ": " << roznice.size() << " różnic\n" << all;
  return porownane;
}

// Keeps the order of the set, which Odpowiednik needs to count a form's place.
std::vector<TFormularz*> FormularzeOsoby(const ZestawKonw& s, TKogoDane kogo) {
  std::vector<TFormularz*> forms;
  for (int i = 0; i < s.z().GetCountWithoutCalcInvok(); ++i)
    if (s.z().GetItem(i)->GetKogoForm() == kogo) forms.push_back(s.z().GetItem(i));
  return forms;
}

// The target's form of the same class, version and place among the
// person's forms of that class as the source's.
TFormularz* Odpowiednik(const ZestawKonw& cel, const ZestawKonw& zrodlo, TFormularz* form) {
  // Number of forms of the same class and version standing before this one. With a source of v24,
  // v23, v24, the third form gets 1, as the v23 is not counted, and the target's second v24 is
  // returned.
  int nr = 0;
  for (TFormularz* f : FormularzeOsoby(zrodlo, form->GetKogoForm())) {
    if (f == form) break;
    if (f->ClassName() == form->ClassName() && f->Version() == form->Version()) ++nr;
  }
  // The decrement stands last in the condition, so it runs only for a form whose class and version
  // match. If the target has too few of them, the result is null, which ExpectSameInputs reports
  // as a failure.
  for (TFormularz* f : FormularzeOsoby(cel, form->GetKogoForm()))
    if (f->ClassName() == form->ClassName() && f->Version() == form->Version() && nr-- == 0)
      return f;
  return nullptr;
}

// Converts with a converter of its own that ends with the call, so the returned set must live on
// without it. Tests that set a hook or convert twice with the same converter make theirs directly.
IPtr<vaxo::IDataTransferSet> Konwertuj(const ZestawKonw& s,
                                       vaxo::TDataTransfer_RodzajRozliczenia kind) {
  TKonwerterZestawu konwerter(*s.impl);
  return konwerter.KonwertujDo(kind);
}

}  // namespace

// ---------------------------------------------------------------------------
// Carrying every input

TEST(SetConverter, EveryInputOfTheTaxpayerGoesToSeparateFilingAndBack) {
  ZestawKonw zrodlo(vaxo::rrPodatnika);
  std::deque<Trzymane> trzymane;
  int k = 0;
  WypelnijOsobe(zrodlo, kdPod, k, trzymane);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  // Taken after the calculation, so that a difference found at the end can come only from the
  // conversion or from reading its result, not from results computed late in the source.
  const std::string przed = SaveToXmlText(zrodlo.z());

  ZestawKonw osobno(Konwertuj(zrodlo, vaxo::rrMalzonkowOsobno));
  ASSERT_EQ(osobno.impl->GetRodzajRozliczenia(), vaxo::rrMalzonkowOsobno);
  // The stand-alone forms in their order, the PIT-11 of version "23" before
  // those of "24", then the return.
  EXPECT_EQ(Spis(osobno),
            (std::vector<std::string>{"TPIT28", "TPIT36L", "TPIT38", "TPIT39", "TPITCFC", "TPIT16A",
                                      "TPIT11 v23", "TPIT11 v24", "TPIT11 v24", "TPITR v19",
                                      "TPIT40A11A v19", "TPIT8C v8", "TPIT8C v9", "TPITSkala"}));
  int porownane = 0;
  for (TFormularz* form : FormularzeOsoby(zrodlo, kdPod))
    porownane += ExpectSameInputs(form, Odpowiednik(osobno, zrodlo, form));
  // A walk that met no positions would report no differences either; the lower bound makes sure
  // that the comparison really covered the filled forms.
  EXPECT_GT(porownane, 1500);
  // Receipts go with the forms into and out of separate filing.
  EXPECT_EQ(osobno.z().FormularzOsoby("TPIT38", kdPod)->UPOData(), "Type=1\r\nStates=200\r\nzip=0");
  EXPECT_EQ(osobno.z().FormularzOsoby("TPITSkala", kdPod)->UPOData(),
            "Type=1\r\nStates=300\r\nzip=0");
  // The return's two receipt views are there again, held by the set (the
  // test holds what it takes, as the program does: a form lives while its
  // wrapper is held once taken).
  IPtr<vaxo::IDataTransferPITSkala> osobnoPIT;
  ASSERT_EQ(osobno.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &osobnoPIT),
            vaxo::S_OK);
  ASSERT_TRUE(osobnoPIT);
  // One slot more than the two views expected. For index 2 the call must still return S_OK but
  // leave the pointer empty, so the check is on the pointer, not on the return code.
  std::vector<IPtr<vaxo::IDataTransferUPOA>> widoki(3);
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(osobnoPIT->GetDataTransferUPOA(i, false, &widoki[static_cast<std::size_t>(i)]),
              vaxo::S_OK);
    EXPECT_EQ(static_cast<bool>(widoki[static_cast<std::size_t>(i)]), i < 2) << i;
  }
  // The source is only read.
  EXPECT_EQ(SaveToXmlText(zrodlo.z()), przed);

  // The set converted twice is compared with the first source, not with the one in between, so a
  // value lost on either way would show.
  ZestawKonw znowu(Konwertuj(osobno, vaxo::rrPodatnika));
  EXPECT_EQ(Spis(znowu), Spis(osobno));
  for (TFormularz* form : FormularzeOsoby(zrodlo, kdPod))
    ExpectSameInputs(form, Odpowiednik(znowu, zrodlo, form));
}

TEST(SetConverter, LeavingSeparateFilingKeepsOnlyTheTaxpayersForms) {
  ZestawKonw zrodlo(vaxo::rrMalzonkowOsobno);
  std::deque<Trzymane> trzymane;
  int k = 0;
  WypelnijOsobe(zrodlo, kdPod, k, trzymane);
  WypelnijOsobe(zrodlo, kdMal, k, trzymane);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  // The PIT/O that WypelnijOsobe attached to the taxpayer's return. Its second identity column
  // holds the other person, which the change to individual filing must empty.
  auto* pito = static_cast<pito::TPITO*>(
      static_cast<TPITSkala*>(zrodlo.z().FormularzOsoby("TPITSkala", kdPod))->VaxoO->GetItem(0));
  auto* druga = pito->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
  // Sure to be filled before the change; without a value here, the checks for an empty column
  // below could pass without the conversion having cleared anything.
  druga->Nazwisko->SetValue("Żółtowska");
  druga->PierwszeImie->SetValue("Jadwiga");
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawKonw indywidualnie(Konwertuj(zrodlo, vaxo::rrPodatnika));
  EXPECT_TRUE(FormularzeOsoby(indywidualnie, kdMal).empty());
  EXPECT_EQ(FormularzeOsoby(indywidualnie, kdPod).size(), FormularzeOsoby(zrodlo, kdPod).size());
  for (TFormularz* form : FormularzeOsoby(zrodlo, kdPod)) {
    // The return is left out because its PIT/O is meant to differ: the other person's column is
    // emptied. That part is checked by itself after the loop.
    if (form->ClassName() == "TPITSkala") continue;
    ExpectSameInputs(form, Odpowiednik(indywidualnie, zrodlo, form));
  }
  // The other person of the PIT/O has no part in the return any more.
  auto* celPIT = static_cast<TPITSkala*>(indywidualnie.z().FormularzOsoby("TPITSkala", kdPod));
  ASSERT_NE(celPIT, nullptr);
  ASSERT_EQ(celPIT->VaxoO->GetCountWithoutCalcInvok(), 1);
  auto* celPITO = static_cast<pito::TPITO*>(celPIT->VaxoO->GetItem(0));
  auto* celDruga = celPITO->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
  EXPECT_TRUE(celDruga->Nazwisko->Empty());
  EXPECT_TRUE(celDruga->PierwszeImie->Empty());
  EXPECT_TRUE(celDruga->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->Empty());
  EXPECT_TRUE(celDruga->DataUrodzenia->Empty());
  // The taxpayer's own column is carried.
  EXPECT_EQ(celPITO->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1)->Nazwisko->Value(),
            pito->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1)->Nazwisko->Value());
}

TEST(SetConverter, SingleParentFilingTakesNoFlatRateForms) {
  ZestawKonw zrodlo(vaxo::rrPodatnika);
  std::deque<Trzymane> trzymane;
  int k = 0;
  WypelnijOsobe(zrodlo, kdPod, k, trzymane);
  auto* pit28 = static_cast<TPIT28*>(zrodlo.z().FormularzOsoby("TPIT28", kdPod));
  // Gives the source an annex that must be gone after the change. The expected list also lacks the
  // PIT-36L and the PIT-16A, while the PIT-28 itself stays, with its two PIT-28/A.
  ASSERT_NE(pit28->PIT28_Vaxo28B->AddPIT28B(), nullptr);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);

  ZestawKonw samotnie(Konwertuj(zrodlo, vaxo::rrOsobySamotnieWychowujacejDziecko));
  EXPECT_EQ(Spis(samotnie),
            (std::vector<std::string>{"TPIT28", "TPIT38", "TPIT39", "TPITCFC", "TPIT11 v23",
                                      "TPIT11 v24", "TPIT11 v24", "TPITR v19", "TPIT40A11A v19",
                                      "TPIT8C v8", "TPIT8C v9", "TPITSkala"}));
  auto* celPIT28 = static_cast<TPIT28*>(samotnie.z().FormularzOsoby("TPIT28", kdPod));
  EXPECT_EQ(celPIT28->PIT28_Vaxo28B->GetCountWithoutCalcInvok(), 0);
  EXPECT_EQ(celPIT28->PIT28_Vaxo28A->GetCountWithoutCalcInvok(), 2);
  // No receipt between individual and single-parent filing.
  EXPECT_EQ(samotnie.z().FormularzOsoby("TPITSkala", kdPod)->UPOData(), "");
  // The receipt of a stand-alone form does go along; it is the return that arrives without one.
  EXPECT_EQ(samotnie.z().FormularzOsoby("TPIT38", kdPod)->UPOData(),
            "Type=1\r\nStates=200\r\nzip=0");
  for (TFormularz* form : FormularzeOsoby(samotnie, kdPod)) {
    // The PIT-28 has lost its PIT-28/B by now, so its shape no longer matches the source, and the
    // return is not compared here either.
    if (form->ClassName() == "TPIT28" || form->ClassName() == "TPITSkala") continue;
    // The search runs the other way than in the tests above: it starts from the forms that arrived
    // and looks for each in the source, because the source has forms without a counterpart in the
    // new set. The source form still goes first into the comparison.
    TFormularz* przed = Odpowiednik(zrodlo, samotnie, form);
    ExpectSameInputs(przed, form);
  }
}

// ---------------------------------------------------------------------------
// The program's hold on the converted forms

namespace {

// A symbol that is not found marks the test as failed and gives -1, an amount none of the callers
// expects, so a missing position cannot pass for a zero.
Currency KwotaPozycjiKonw(vaxo::IDataTransferForm* form, std::string_view symbol) {
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
  EXPECT_TRUE(item) << symbol;
  Currency value = -1;
  if (item) {
    EXPECT_EQ(item->GetAsCurr(&value), vaxo::S_OK) << symbol;
  }
  return value;
}

void WpiszKwoteKonw(vaxo::IDataTransferForm* form, std::string_view symbol, Currency value) {
  IPtr<vaxo::IDataTransferItem> item = form->FindItem(symbol);
  ASSERT_TRUE(item) << symbol;
  ASSERT_EQ(item->SetAsCurr(value), vaxo::S_OK) << symbol;
}

// One złoty in the fixed-point units of Currency, which keeps four decimal places. The health
// contribution of 5 349,98 zł is thus 534998 groszy times 100, that is 53 499 800 units.
constexpr Currency kZlKonw = 10000;

}  // namespace

// The program converts while it still holds every form of the old set, and
// then lets the new set drop what it no longer shows: an annex detached in
// the same change must leave the new return, and its deduction with it.
// The PIT-37: employment revenue 80 000 (35), costs 1 335 (36a), advances
// 7 000 (39), social contributions 10 968 (97a), health 5 349,98 (107a);
// the PIT/O: IKZE contributions 2 000 (27a).
//   income                  80 000 - 1 335 = 78 665
//   base with the PIT/O     78 665 - 10 968 - 2 000 = 65 697
//     tax                   65 697 x 18 % = 11 825,46 - 556,02 = 11 269,44
//     due (113)             11 269,44 - 5 349,98 = 5 919,46   = 5 919
//   base without it         78 665 - 10 968 = 67 697
//     tax                   67 697 x 18 % = 12 185,46 - 556,02 = 11 629,44
//     due (113)             11 629,44 - 5 349,98 = 6 279,46   = 6 279
TEST(SetConverter, AnAnnexTheProgramNoLongerShowsLeavesTheConvertedReturn) {
  // What the new return must show once the forms nobody holds have been dropped: the deduction is
  // read from position 99, the base from 104 and the tax due from 113.
  struct Case {
    const char* name;
    bool keepsPITO;
    Currency deduction, base, due;
  };
  const Case cases[] = {
      {"detached", false, 0, 67697 * kZlKonw, 6279 * kZlKonw},
      {"kept", true, 2000 * kZlKonw, 65697 * kZlKonw, 5919 * kZlKonw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZestawKonw zrodlo(vaxo::rrPodatnika);
    IPtr<vaxo::IDataTransferPITSkala> pit;
    ASSERT_EQ(zrodlo.intf->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &pit),
              vaxo::S_OK);
    IPtr<vaxo::IDataTransferPITO> pito;
    ASSERT_EQ(pit->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
    WpiszKwoteKonw(pit.get(), "35", 80000 * kZlKonw);
    // In the symbols used here, a position with the letter "a" is written as its number plus 1000:
    // 36a is "1036", 97a "1097", 107a "1107" and, on the PIT/O, 27a "1027".
    WpiszKwoteKonw(pit.get(), "1036", 1335 * kZlKonw);
    WpiszKwoteKonw(pit.get(), "39", 7000 * kZlKonw);
    WpiszKwoteKonw(pit.get(), "1097", 10968 * kZlKonw);
    WpiszKwoteKonw(pit.get(), "1107", 534998 * 100);
    WpiszKwoteKonw(pito.get(), "1027", 2000 * kZlKonw);
    ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
    // Shows that the deduction works in the source. Without it, the detached case would find no
    // deduction in the new set whether or not the annex had been dropped.
    ASSERT_EQ(KwotaPozycjiKonw(pit.get(), "99"), 2000 * kZlKonw);
    ASSERT_EQ(KwotaPozycjiKonw(pit.get(), "113"), 5919 * kZlKonw);

    ZestawKonw cel(Konwertuj(zrodlo, vaxo::rrMalzonkowOsobno));
    // The program takes the forms it shows from the new set and lets the
    // old ones go.
    IPtr<vaxo::IDataTransferPITSkala> nowy;
    // Asks with creation off, so the return must be the one the conversion made and not a fresh
    // one.
    ASSERT_EQ(cel.intf->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &nowy),
              vaxo::S_OK);
    ASSERT_TRUE(nowy);
    IPtr<vaxo::IDataTransferPITO> nowyPITO;
    // Taking the wrapper is the only difference between the two cases. In the detached case
    // nothing from the new set's PIT/O is held, so the removal below drops it.
    if (c.keepsPITO) {
      ASSERT_EQ(nowy->GetDataTransferPITO(0, false, &nowyPITO), vaxo::S_OK);
      ASSERT_TRUE(nowyPITO);
    }
    pito.reset();
    pit.reset();
    // Has to come before the calculation: the amounts read below must be worked out from the
    // annexes that are left. In the detached case the base then rises from 65 697 to 67 697 and
    // the tax due from 5 919 to 6 279.
    ASSERT_EQ(cel.intf->RemoveFormWithoutDataTransfer(), vaxo::S_OK);
    ASSERT_EQ(cel.intf->UpdateCalculations(), vaxo::S_OK);

    auto* celPIT = static_cast<TPITSkala*>(cel.z().FormularzOsoby("TPITSkala", kdPod));
    ASSERT_NE(celPIT, nullptr);
    EXPECT_EQ(celPIT->VaxoO->GetCountWithoutCalcInvok(), c.keepsPITO ? 1 : 0);
    EXPECT_EQ(KwotaPozycjiKonw(nowy.get(), "35"), 80000 * kZlKonw);
    EXPECT_EQ(KwotaPozycjiKonw(nowy.get(), "99"), c.deduction);
    EXPECT_EQ(KwotaPozycjiKonw(nowy.get(), "104"), c.base);
    EXPECT_EQ(KwotaPozycjiKonw(nowy.get(), "113"), c.due);
  }
}

// ---------------------------------------------------------------------------
// Sound failure

TEST(SetConverter, AConversionFailingMidwayLeavesTheSourceAsItWas) {
  ZestawKonw zrodlo(vaxo::rrMalzonkowOsobno);
  std::deque<Trzymane> trzymane;
  int k = 0;
  WypelnijOsobe(zrodlo, kdPod, k, trzymane);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  const std::string przed = SaveToXmlText(zrodlo.z());
  const std::vector<std::string> spis = Spis(zrodlo);

  // Made here rather than through Konwertuj, because the hook must be set on it and the same
  // converter is used again after the failure.
  TKonwerterZestawu konwerter(*zrodlo.impl);
  int skopiowane = 0;
  konwerter.SetPoKopiiFormularza([&](TFormularz&) {
    // Throws on the fourth form copied, when the new set is already partly built. The count is
    // checked afterwards, to show that no further form was copied once the exception was on its
    // way.
    if (++skopiowane == 4) throw vaxo::Exception("Awaria w połowie konwersji");
  });
  try {
    konwerter.KonwertujDo(vaxo::rrPodatnika);
    ADD_FAILURE() << "the conversion went through";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Awaria w połowie konwersji");
  }
  EXPECT_EQ(skopiowane, 4);
  EXPECT_EQ(Spis(zrodlo), spis);
  EXPECT_EQ(SaveToXmlText(zrodlo.z()), przed);
  EXPECT_EQ(zrodlo.impl->GetRodzajRozliczenia(), vaxo::rrMalzonkowOsobno);
  // The same converter then goes through.
  konwerter.SetPoKopiiFormularza({});
  ZestawKonw cel(konwerter.KonwertujDo(vaxo::rrPodatnika));
  // The sizes can be equal because the source holds the taxpayer's forms alone, and individual
  // filing takes all of their kinds.
  EXPECT_EQ(Spis(cel).size(), Spis(zrodlo).size());
}

TEST(SetConverter, JointFilingLeavesTheReturnItCameFromUntouched) {
  ZestawKonw zrodlo(vaxo::rrPodatnika);
  // A single stand-alone form and no return, so the list expected below also shows that the change
  // to joint filing does not add a return of its own.
  Dodaj(zrodlo, "TPIT38", kdPod);
  const std::string przed = SaveToXmlText(zrodlo.z());
  TKonwerterZestawu konwerter(*zrodlo.impl);
  ZestawKonw razem(konwerter.KonwertujDo(vaxo::rrMalzonkowRazem));
  EXPECT_EQ(razem.impl->GetRodzajRozliczenia(), vaxo::rrMalzonkowRazem);
  EXPECT_EQ(Spis(razem), (std::vector<std::string>{"TPIT38"}));
  EXPECT_EQ(SaveToXmlText(zrodlo.z()), przed);
}

// ---------------------------------------------------------------------------
// The tax is the same before and after

TEST(SetConverter, TheTaxOfAReturnIsTheSameAfterAChangeThatKeepsIt) {
  ZestawKonw zrodlo(vaxo::rrPodatnika);
  auto* pit = static_cast<TPITSkala*>(Dodaj(zrodlo, "TPITSkala", kdPod));
  // Picks the first item of the choice. After each conversion the test reads it back through
  // GetItems(0), to see that the return is still a PIT-37.
  pit->PITSkala_CzymJestem->SetValue(0);  // PIT-37
  // Other-sources revenue 50 000,00 zł, social contributions 5 000,00 zł.
  pit->DochodyInneZrodla->GetDochody(1)
      ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->SetValue(500000000);
  pit->OdliczeniaOdDochoduStratMalzonkow->GetDochody(1)
      ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS->SetValue(50000000);
  ASSERT_EQ(zrodlo.intf->UpdateCalculations(), vaxo::S_OK);
  // base   50 000,00 - 5 000,00 = 45 000 zł
  // tax    45 000 x 18 % = 8 100,00 - 556,02 (reducing amount, base
  //        between 13 000 and 85 528 zł) = 7 543,98 zł
  const Currency podatek = 75439800;
  ASSERT_EQ(pit->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), podatek);

  // Both changes must keep the choice of PIT-37, but the tax is compared only for separate filing
  // and the way back. It is read without a call to UpdateCalculations, so the converted set has to
  // arrive already calculated.
  for (const auto kind : {vaxo::rrMalzonkowOsobno, vaxo::rrOsobySamotnieWychowujacejDziecko}) {
    ZestawKonw cel(Konwertuj(zrodlo, kind));
    auto* celPIT = static_cast<TPITSkala*>(cel.z().FormularzOsoby("TPITSkala", kdPod));
    ASSERT_NE(celPIT, nullptr);
    EXPECT_EQ(celPIT->PITSkala_CzymJestem->GetItems(0)->Value(), true);
    if (kind == vaxo::rrMalzonkowOsobno) {
      EXPECT_EQ(celPIT->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), podatek);
      // And back from separate to individual filing.
      ZestawKonw znowu(Konwertuj(cel, vaxo::rrPodatnika));
      auto* znowuPIT = static_cast<TPITSkala*>(znowu.z().FormularzOsoby("TPITSkala", kdPod));
      ASSERT_NE(znowuPIT, nullptr);
      EXPECT_EQ(znowuPIT->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek->Value(), podatek);
    }
  }
}

// ---------------------------------------------------------------------------
// Obstacles

namespace {

// Only asks for the list and converts nothing. An empty text means that nothing stands in the way.
std::string Przeszkody(const ZestawKonw& s, vaxo::TDataTransfer_RodzajRozliczenia kind,
                       bool absolute = true) {
  TKonwerterZestawu konwerter(*s.impl);
  return konwerter.CheckConversionTo(kind, absolute);
}

// The beginning shared by all the messages. The name of the target filing and a colon follow, then
// the lines, each starting with " - ", separated by a comma and a line break, and closed by a full
// stop.
const std::string kNaglowek = "W rozliczeniu występują dane uniemożliwiające rozliczenie ";

}  // namespace

TEST(SetConverterObstacles, TheSpousesFormsStandInTheWayOfOnePersonsFiling) {
  ZestawKonw s(vaxo::rrMalzonkowOsobno);
  Dodaj(s, "TPIT38", kdPod);
  Dodaj(s, "TPIT38", kdMal);
  EXPECT_EQ(Przeszkody(s, vaxo::rrPodatnika),
            kNaglowek + "indywidualne:\r\n - formularze małżonka.");
  EXPECT_EQ(Przeszkody(s, vaxo::rrOsobySamotnieWychowujacejDziecko),
            kNaglowek + "jako osoba samotnie wychowująca dzieci:\r\n - formularze małżonka.");
  EXPECT_EQ(Przeszkody(s, vaxo::rrMalzonkowRazem), "");
}

TEST(SetConverterObstacles, FlatRateFormsAreNamedByPerson) {
  ZestawKonw s(vaxo::rrMalzonkowOsobno);
  Dodaj(s, "TPIT36L", kdPod);
  Dodaj(s, "TPIT16A", kdMal);
  // Under separate filing each line says whose form it is. For single-parent filing the spouse's
  // PIT-16A is met twice: in the general line about the spouse's forms and then by name.
  EXPECT_EQ(Przeszkody(s, vaxo::rrMalzonkowRazem),
            kNaglowek +
                "wspólne małżonków:\r\n - formularz PIT-36L podatnika,\r\n - formularz PIT-16A "
                "małżonka.");
  EXPECT_EQ(Przeszkody(s, vaxo::rrOsobySamotnieWychowujacejDziecko),
            kNaglowek +
                "jako osoba samotnie wychowująca dzieci:\r\n - formularz PIT-36L podatnika,\r\n"
                " - formularze małżonka,\r\n - formularz PIT-16A małżonka.");
}

TEST(SetConverterObstacles, LumpSumAnnexesCountOnlyWithBusinessRevenue) {
  ZestawKonw s(vaxo::rrPodatnika);
  auto* pit28 = static_cast<TPIT28*>(Dodaj(s, "TPIT28", kdPod));
  auto* annex = static_cast<TPIT28A*>(pit28->PIT28_Vaxo28A->AddPIT28A());
  ASSERT_NE(annex, nullptr);
  // Rental revenue alone: nothing stands in the way.
  annex->PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska->SetValue(1200000000);
  EXPECT_EQ(Przeszkody(s, vaxo::rrMalzonkowRazem), "");
  // 1 000 zł of revenue other than rent, on the same annex that held 120 000 zł of rent without
  // being named. It is enough to turn the annex into an obstacle.
  annex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17DGZagranica->SetValue(10000000);
  // Two PIT-28/B are added, yet the message has one line for them: a kind is named once, however
  // many annexes there are. The PIT-19A is added last and still comes first in the text.
  ASSERT_NE(pit28->PIT28_Vaxo28B->AddPIT28B(), nullptr);
  ASSERT_NE(pit28->PIT28_Vaxo28B->AddPIT28B(), nullptr);
  Dodaj(s, "TPIT19A", kdPod);
  EXPECT_EQ(Przeszkody(s, vaxo::rrOsobySamotnieWychowujacejDziecko),
            kNaglowek +
                "jako osoba samotnie wychowująca dzieci:\r\n - formularz PIT-19A,\r\n - formularz "
                "PIT-28/B,\r\n - formularz PIT-28/A (inne poz. niż z najmu, podnajmu, dzierżawy, "
                "poddzierżawy).");
  // Individual filing takes them all.
  EXPECT_EQ(Przeszkody(s, vaxo::rrMalzonkowOsobno), "");
}

TEST(SetConverterObstacles, AChildReliefMarkOfSeparateFilingIsNamed) {
  ZestawKonw s(vaxo::rrMalzonkowOsobno);
  auto* pit = static_cast<TPITSkala*>(Dodaj(s, "TPITSkala", kdPod));
  auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  ASSERT_NE(pito, nullptr);
  pito->PitPodatnik(kdPod)->DochodOsSamotnieWychowujacejDziecko()->Check();
  // The doubled full stop belongs to the expected text: the line about the mark ends with one, and
  // the list adds its own.
  EXPECT_EQ(Przeszkody(s, vaxo::rrMalzonkowRazem),
            kNaglowek +
                "wspólne małżonków:\r\n - zaznaczono poz. os. samotnie wychowującej dziecko nie "
                "przekracza 112 tys. zł..");
}

TEST(SetConverterObstacles, LeavingJointFilingIsCheckedOnlyWhenAsked) {
  ZestawKonw s(vaxo::rrMalzonkowRazem);
  Dodaj(s, "TPIT38", kdMal);
  // The spouse's PIT-38 is there in both calls. With absolute set to false, leaving joint filing
  // reports nothing; with true, the same set names the spouse's forms.
  EXPECT_EQ(Przeszkody(s, vaxo::rrPodatnika, false), "");
  EXPECT_EQ(Przeszkody(s, vaxo::rrPodatnika, true),
            kNaglowek + "indywidualne:\r\n - formularze małżonka.");
  EXPECT_EQ(Przeszkody(s, vaxo::rrMalzonkowOsobno), "");
}

namespace {

// Builds a PIT-28 that gives obstacle lines: a PIT-28/A with 5 000 zł of business revenue and,
// unless switched off, a PIT-28/B. It returns a value, so it cannot use the ASSERT macros and
// checks for null by hand.
TPIT28* PIT28ZLinieKonw(ZestawKonw& s, TKogoDane kogo, bool zPIT28B = true) {
  auto* pit28 = static_cast<TPIT28*>(Dodaj(s, "TPIT28", kogo));
  EXPECT_NE(pit28, nullptr);
  if (pit28 == nullptr) return nullptr;
  auto* annex = static_cast<TPIT28A*>(pit28->PIT28_Vaxo28A->AddPIT28A());
  EXPECT_NE(annex, nullptr);
  if (annex != nullptr)
    annex->PIT28A_Przych85art17->PIT28A_ppPrzych85art17DGPolska->SetValue(50000000);
  if (zPIT28B) {
    EXPECT_NE(pit28->PIT28_Vaxo28B->AddPIT28B(), nullptr);
  }
  return pit28;
}

pito::TPITO* PITOKonw(ZestawKonw& s, TKogoDane kogo) {
  auto* pit = static_cast<TPITSkala*>(Dodaj(s, "TPITSkala", kogo));
  EXPECT_NE(pit, nullptr);
  return pit != nullptr ? static_cast<pito::TPITO*>(pit->VaxoO->AddPITO()) : nullptr;
}

const std::string kPIT28AKonw = " (inne poz. niż z najmu, podnajmu, dzierżawy, poddzierżawy)";
const std::string kSamotnieKonw =
    " - zaznaczono poz. os. samotnie wychowującej dziecko nie przekracza 112 tys. zł.";
// Unlike the text above, this one has no full stop of its own, so a message ending with it closes
// with one and not two.
const std::string kBezZwiazkuKonw =
    " - zaznaczono poz. os. niebędącej w związku małż., (także przez część roku) nie przekracza "
    "kwoty 56 tys. zł";

}  // namespace

// The lines not met above, each with its text, in the order the check
// writes them whatever the order of the forms.
TEST(SetConverterObstacles, EveryLineWithItsText) {
  struct Case {
    const char* name;
    vaxo::TDataTransfer_RodzajRozliczenia from, to;
    // Fills the empty set of its case. An ASSERT inside such a lambda leaves only the lambda, and
    // the message is still compared afterwards.
    std::function<void(ZestawKonw&)> fill;
    std::string expected;
  };
  const Case cases[] = {
      {"any PIT-36L and PIT-16A into joint filing", vaxo::rrPodatnika, vaxo::rrMalzonkowRazem,
       [](ZestawKonw& s) {
         Dodaj(s, "TPIT16A", kdPod);
         Dodaj(s, "TPIT36L", kdPod);
       },
       kNaglowek + "wspólne małżonków:\r\n - formularz PIT-36L,\r\n - formularz PIT-16A."},
      {"single parent into joint filing", vaxo::rrOsobySamotnieWychowujacejDziecko,
       vaxo::rrMalzonkowRazem, [](ZestawKonw& s) { PIT28ZLinieKonw(s, kdPod, false); },
       kNaglowek + "wspólne małżonków:\r\n - formularz PIT-28/A" + kPIT28AKonw + "."},
      {"both persons' lump-sum forms into joint filing", vaxo::rrMalzonkowOsobno,
       vaxo::rrMalzonkowRazem,
       [](ZestawKonw& s) {
         // The spouse's forms go in first, but the taxpayer's lines are expected first. Within one
         // person the order is PIT-36L, PIT-19A, PIT-28/B, PIT-28/A, whatever the order of adding.
         PIT28ZLinieKonw(s, kdMal);
         Dodaj(s, "TPIT19A", kdMal);
         Dodaj(s, "TPIT36L", kdMal);
         PIT28ZLinieKonw(s, kdPod);
       },
       kNaglowek + "wspólne małżonków:\r\n - formularz PIT-28/B podatnika,\r\n - formularz " +
           "PIT-28/A podatnika" + kPIT28AKonw + ",\r\n - formularz PIT-36L małżonka,\r\n" +
           " - formularz PIT-19A małżonka,\r\n - formularz PIT-28/B małżonka,\r\n - formularz " +
           "PIT-28/A małżonka" + kPIT28AKonw + "."},
      {"a joint PIT/O with the spouse's deduction", vaxo::rrMalzonkowRazem,
       vaxo::rrOsobySamotnieWychowujacejDziecko,
       [](ZestawKonw& s) {
         // The PIT/O belongs to the taxpayer's return but carries an IKZE payment of 1 000 zł in
         // the spouse's column, which gives the line about joint forms. The PIT-38 gives the
         // separate line about the spouse's own forms.
         pito::TPITO* pito = PITOKonw(s, kdPod);
         ASSERT_NE(pito, nullptr);
         pito->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdMal)
             ->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE->SetValue(10000000);
         Dodaj(s, "TPIT38", kdMal);
       },
       kNaglowek + "jako osoba samotnie wychowująca dzieci:\r\n - formularze małżonka,\r\n - "
                   "formularze wspólne z danymi małżonka."},
      {"the taxpayer's mark comes before the spouse's", vaxo::rrMalzonkowOsobno,
       vaxo::rrMalzonkowRazem,
       [](ZestawKonw& s) {
         pito::TPITO* pito = PITOKonw(s, kdPod);
         ASSERT_NE(pito, nullptr);
         // Both marks are on one PIT/O and the spouse's is ticked first, yet a single line is
         // expected, the one for the taxpayer's mark.
         pito->PitPodatnik(kdMal)->DochodOsSamotnieWychowujacejDziecko()->Check();
         pito->PitPodatnik(kdPod)->DochodOsNiePozostajacejWZwiazku()->Check();
       },
       kNaglowek + "wspólne małżonków:\r\n" + kBezZwiazkuKonw + "."},
      {"a later return's mark replaces the line", vaxo::rrMalzonkowOsobno, vaxo::rrPodatnika,
       [](ZestawKonw& s) {
         // Here the marks are on two returns. The message keeps one line for marks, and the
         // spouse's return, which comes later, puts its text in place of the taxpayer's.
         pito::TPITO* podatnika = PITOKonw(s, kdPod);
         ASSERT_NE(podatnika, nullptr);
         podatnika->PitPodatnik(kdPod)->DochodOsNiePozostajacejWZwiazku()->Check();
         pito::TPITO* malzonka = PITOKonw(s, kdMal);
         ASSERT_NE(malzonka, nullptr);
         malzonka->PitPodatnik(kdMal)->DochodOsSamotnieWychowujacejDziecko()->Check();
       },
       kNaglowek + "indywidualne:\r\n - formularze małżonka,\r\n" + kSamotnieKonw + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZestawKonw s(c.from);
    c.fill(s);
    EXPECT_EQ(Przeszkody(s, c.to), c.expected);
  }
}

TEST(SetConverterObstacles, ChangesThatLoseNothingAreNeverBlocked) {
  ZestawKonw s(vaxo::rrPodatnika);
  Dodaj(s, "TPIT36L", kdPod);
  Dodaj(s, "TPIT16A", kdPod);
  EXPECT_EQ(Przeszkody(s, vaxo::rrMalzonkowOsobno), "");
  // The set's own kind as the target is no obstacle either, even with the flat-rate forms that
  // block joint filing.
  EXPECT_EQ(Przeszkody(s, vaxo::rrPodatnika), "");
  ZestawKonw samotny(vaxo::rrOsobySamotnieWychowujacejDziecko);
  Dodaj(samotny, "TPIT38", kdPod);
  EXPECT_EQ(Przeszkody(samotny, vaxo::rrPodatnika), "");
  EXPECT_EQ(Przeszkody(samotny, vaxo::rrMalzonkowOsobno), "");
}

}  // namespace calc::test::konwerter
