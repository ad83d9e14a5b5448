/*
 * Tells whether the set is filed by a natural person or by an estate, and reports what does not
 * fit that answer. WariantZeznania classifies one form by which of its two titles is struck out,
 * WariantyZeznan gathers the results over the set, and DoCalculate turns them into the chosen
 * item. DoCheckErrors later reads that item together with the variants, so its first message
 * depends on the calculation having made the choice. The list of unsuitable forms is put together
 * by looking up returns in the set and walking down from the PIT-28, PIT-36 and PIT-36L to their
 * annexes.
 */
#include "calc/forms/set/who_files.h"

#include <string_view>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

// A return with an estate variant and the classes of its two title
// strike-outs (the ordinary title's, then the estate's).
struct TZeznanieZWariantemSpadku {
  std::string_view klasa;
  std::string_view skreslenie_zwykle;
  std::string_view skreslenie_spadku;
};

// Column order matters: the ordinary title's class comes before the estate's, and swapping the two
// in a row would turn every answer for that return round. Each return class has one row, because
// WariantZeznania stops at the first row whose class matches.
constexpr TZeznanieZWariantemSpadku kZeznaniaZWariantemSpadku[] = {
    {klasy::kPIT28, "TPIT28_SkresleniePIT28", "TPIT28_SkresleniePIT28S"},
    {klasy::kPIT36L, "TPIT36L_SkresleniePIT36L", "TPIT36L_SkresleniePIT36LS"},
    {klasy::kPITSkala, "TPITSkala_SkresleniePIT36", "TPITSkala_SkresleniePIT36S"},
};

// The first child of the form of the class named that is a yes/no box.
TPFLogiczne* SkreslenieTytulu(TFormularz* pForm, std::string_view pKlasa) {
  // Looks at direct children only. The class name is compared as text, so the type test is what
  // makes the cast below valid.
  for (TFormNode* child : pForm->Childs())
    if (JestWezlemKlasy(child, pKlasa) && child->Is<TPFLogiczne>())
      return static_cast<TPFLogiczne*>(child);
  return nullptr;
}

// Gives null for a null form as well as for another class, so results of GetItem can be passed in
// unchecked.
TPITSkala* JakoPITSkala(TFormularz* pForm) {
  return pForm != nullptr && pForm->Is<TPITSkala>() ? static_cast<TPITSkala*>(pForm) : nullptr;
}

// An annex of the class named among the annexes of the form (not their own
// annexes), of the person asked (kdUndef: of anybody). The annex lists
// passed are read, so the reader runs again when annexes come and go.
bool MaZalacznikSpadku(TFormNode* pNode, std::string_view pKlasa, TKogoDane pKogo) {
  // Callers pass the return they looked up even when the set has none; a missing return simply has
  // no annexes.
  if (pNode == nullptr) return false;
  for (TFormNode* child : pNode->Childs()) {
    // A form met on the way down is an annex: it is compared, then left without descending, which
    // keeps annexes of annexes out of the search.
    if (child->IsForm()) {
      const auto* annex = static_cast<TFormularz*>(child);
      if (JestWezlemKlasy(annex, pKlasa) && (pKogo == kdUndef || annex->GetKogoForm() == pKogo))
        return true;
      continue;
    }
    if (child->Is<TPoleFormularza>()) continue;
    // The count is dropped on purpose, since only the read matters. It also happens for an empty
    // list, where the descent below would find nothing to read.
    if (child->Is<TFormulDataList>()) static_cast<TFormulDataList*>(child)->Count();
    if (MaZalacznikSpadku(child, pKlasa, pKogo)) return true;
  }
  return false;
}

// The first return of the set in its PIT-36 form kind.
TPITSkala* PierwszyPIT36(TZestawFormularzy* pZestaw) {
  const int count = pZestaw->Count();
  for (int i = 0; i < count; ++i) {
    TPITSkala* pit = JakoPITSkala(pZestaw->GetItem(i));
    if (pit != nullptr && pit->JestPIT36()) return pit;
  }
  return nullptr;
}

// PIT-36 and PIT-37 share the class TPITSkala, so a lookup by class name cannot tell them apart
// and each form has to be asked for its kind.
bool JestPIT37WZestawie(TZestawFormularzy* pZestaw) {
  const int count = pZestaw->Count();
  for (int i = 0; i < count; ++i) {
    TPITSkala* pit = JakoPITSkala(pZestaw->GetItem(i));
    if (pit != nullptr && pit->JestPIT37()) return true;
  }
  return false;
}

}  // namespace

TWariantZeznania WariantZeznania(TFormularz* pForm) {
  if (pForm == nullptr) return TWariantZeznania::wzInny;
  for (const TZeznanieZWariantemSpadku& zeznanie : kZeznaniaZWariantemSpadku) {
    if (!JestWezlemKlasy(pForm, zeznanie.klasa)) continue;
    // The PIT-36/PIT-37 has its estate variant only as a PIT-36.
    if (TPITSkala* pit = JakoPITSkala(pForm); pit != nullptr && !pit->JestPIT36())
      return TWariantZeznania::wzInny;
    TPFLogiczne* zwykle = SkreslenieTytulu(pForm, zeznanie.skreslenie_zwykle);
    TPFLogiczne* spadku = SkreslenieTytulu(pForm, zeznanie.skreslenie_spadku);
    // Without both boxes there is no pair to compare, so the form counts as having no variant.
    if (zwykle == nullptr || spadku == nullptr) return TWariantZeznania::wzInny;
    const bool skreslone_zwykle = zwykle->Value();
    const bool skreslone_spadku = spadku->Value();
    // Exactly one title must be struck out. With the ordinary one struck the result is wzSpadek,
    // with the estate's struck it is wzOsobaFizyczna; both or neither says nothing and falls
    // through to wzInny.
    if (skreslone_zwykle && !skreslone_spadku) return TWariantZeznania::wzSpadek;
    if (!skreslone_zwykle && skreslone_spadku) return TWariantZeznania::wzOsobaFizyczna;
    return TWariantZeznania::wzInny;
  }
  return TWariantZeznania::wzInny;
}

void TRozliczCzyje::InitializeChilds() {
  TPFEnum::InitializeChilds();
  RozliczOsobaFizyczna = AddEnum<TRozliczOsobaFizyczna>();
  RozliczOsobaFizyczna->SetCaption("Rozliczenie składa podatnik będący osobą fizyczną");
  RozliczPrzedsiebiorstwoWSpadku = AddEnum<TRozliczPrzedsiebiorstwoWSpadku>();
  RozliczPrzedsiebiorstwoWSpadku->SetCaption(
      "Rozliczenie składa podatnik będący przedsiębiorstwem w spadku");
}

TRozliczCzyje::TWarianty TRozliczCzyje::WariantyZeznan(TZestawFormularzy* pZestaw, bool pDoObu) {
  TWarianty warianty;
  const int count = pZestaw->Count();
  for (int i = 0; i < count; ++i) {
    switch (WariantZeznania(pZestaw->GetItem(i))) {
      case TWariantZeznania::wzSpadek:
        warianty.spadek = true;
        break;
      case TWariantZeznania::wzOsobaFizyczna:
        warianty.osoba_fizyczna = true;
        break;
      case TWariantZeznania::wzInny:
        break;
    }
    // The flags only ever turn true, so once both are set the remaining returns cannot change the
    // result.
    if (pDoObu && warianty.spadek && warianty.osoba_fizyczna) break;
  }
  return warianty;
}

void TRozliczCzyje::DoCalculate() {
  TPFEnum::DoCalculate();
  // The choice is written in the calculation phase only; other passes leave the items as they are.
  if (!GlobalSettings().Calculation()) return;
  auto* zestaw = GetContextClass<TZestawFormularzy>();
  if (zestaw == nullptr) return;
  bool spadek = false;
  // For any other settlement kind the variants are not read, and the natural person is chosen even
  // if an estate return is present; DoCheckErrors reports that case.
  if (zestaw->RodzajRozliczenia->RozliczeniePodatnika->Value()) {
    const TWarianty warianty = WariantyZeznan(zestaw, true);
    // A return left in its ordinary variant makes it a natural person's.
    spadek = warianty.spadek && !warianty.osoba_fizyczna;
  }
  (spadek ? static_cast<TEnumItem*>(RozliczPrzedsiebiorstwoWSpadku)
          : static_cast<TEnumItem*>(RozliczOsobaFizyczna))
      ->SetValue(true);
}

std::string TRozliczCzyje::FormularzeNieDlaSpadku(TZestawFormularzy* pZestaw) {
  std::vector<std::string_view> nazwy;
  // Keeps views, not copies, which works because every name passed below is a string literal.
  auto dodaj = [&](bool pJest, std::string_view pNazwa) {
    if (pJest) nazwy.push_back(pNazwa);
  };
  auto jest = [&](std::string_view pKlasa) { return pZestaw->GetForm(pKlasa, kdUndef) != nullptr; };
  TFormNode* pit28 = pZestaw->GetForm(klasy::kPIT28, kdUndef);
  // Only a PIT-36 will do here: a lookup by class could return a PIT-37, whose annexes are not
  // meant by the checks below.
  TFormNode* pit36 = PierwszyPIT36(pZestaw);
  TFormNode* pit36l = pZestaw->GetForm(klasy::kPIT36L, kdUndef);

  // The order of these calls is the order of the names in the message.
  dodaj(jest(klasy::kPIT16A), "PIT-16A");
  dodaj(jest(klasy::kPIT19A), "PIT-19A");
  dodaj(JestPIT37WZestawie(pZestaw), "PIT-37");
  dodaj(jest(klasy::kPIT38), "PIT-38");
  dodaj(jest(klasy::kPIT39), "PIT-39");
  dodaj(jest(klasy::kPITCFC), "PIT-CFC");
  dodaj(jest(klasy::kZAP3), "ZAP-3");
  // The annex may hang under either return, but its name is listed once.
  dodaj(MaZalacznikSpadku(pit28, klasy::kPITD, kdUndef) ||
            MaZalacznikSpadku(pit36, klasy::kPITD, kdUndef),
        "PIT/D");
  dodaj(MaZalacznikSpadku(pit28, klasy::kPIT2K, kdUndef) ||
            MaZalacznikSpadku(pit36, klasy::kPIT2K, kdUndef),
        "PIT-2K");
  // Under the PIT-36 only the annex of kdPod counts, while under the PIT-36L the person does not
  // matter.
  dodaj(MaZalacznikSpadku(pit36, "TPITDS", kdPod) || MaZalacznikSpadku(pit36l, "TPITDS", kdUndef),
        "PIT/DS");
  dodaj(MaZalacznikSpadku(pit36, "TPITM", kdPod), "PIT/M");

  // A set with a PIT-37 and a PIT-38 gives "PIT-37, PIT-38". An empty result means there is
  // nothing to report, and DoCheckErrors relies on that.
  std::string lista;
  for (const std::string_view nazwa : nazwy) {
    if (!lista.empty()) lista += ", ";
    lista += nazwa;
  }
  return lista;
}

void TRozliczCzyje::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  auto* zestaw = GetContextClass<TZestawFormularzy>();
  if (zestaw == nullptr) return;
  const TEnumRodzajRozliczenia rodzaj = zestaw->_RodzajRozliczenia();

  // The chosen item is tested besides the variants. A PIT-28S next to an ordinary PIT-36L has
  // spadek true, but DoCalculate chose the natural person, so no form is objected to.
  if (zestaw->RodzajRozliczenia->RozliczeniePodatnika->Value() &&
      WariantyZeznan(zestaw, true).spadek && RozliczPrzedsiebiorstwoWSpadku->Value()) {
    const std::string formularze = FormularzeNieDlaSpadku(zestaw);
    if (!formularze.empty())
      zestaw->AddErr(errMid,
                     TUserMsg{"Z wprowadzonych danych wynika, że jest to rozliczenie "
                              "przedsiębiorstwa w spadku. Przedsiębiorstwo w spadku nie wypełnia "
                              "%s - usuń formularz(-e). Jeśli chcesz sporządzić rozliczenie "
                              "podatnika będącego osobą fizyczną, to utwórz oddzielne rozliczenie.",
                              {}},
                     {formularze});
  }

  const bool inny_rodzaj = rodzaj == rroOsobySamotnieWychowujacejDziecko ||
                           rodzaj == rroMalzonkowRazem || rodzaj == rroMalzonkowOsobno;
  // One estate return is enough here, even beside an ordinary one. Only spadek is used, so
  // stopping once both variants are met is not asked for.
  if (inny_rodzaj && WariantyZeznan(zestaw, false).spadek)
    zestaw->AddErr(
        errMid, TUserMsg{"Z wprowadzonych danych wynika, że jest to rozliczenie przedsiębiorstwa "
                         "w spadku (utworzono PIT-28S lub/i PIT-36LS, lub/i PIT-36S) - należy "
                         "zmienić rodzaj rozliczenia na \"Rozliczenie indywidualne\".",
                         {}});
}

}  // namespace calc
