// What in a return the new settlement kind cannot hold, as one Polish
// message. The source set is only read.
#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "calc/convert/set_converter.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/whose_data.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_attachments.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "calc/transfer/transfer_object.h"

namespace calc {

namespace {

// Besides breaking lines for display, this pair is what ObstaclesText splits on, so a check that
// joined its lines with another break would lose the comma between them.
constexpr std::string_view kCRLF = "\r\n";

// Joins without a leading break: the first line added to an empty text is returned alone. An empty
// pLine on a text that already has lines would leave a trailing break, so callers with an optional
// part test it for empty first.
std::string AddLine(const std::string& pText, std::string_view pLine) {
  if (pText.empty()) return std::string(pLine);
  return pText + std::string(kCRLF) + std::string(pLine);
}

// The flat-rate and lump-sum forms of one person (or of anybody), as the
// checks raise them.
struct TFormularzeRyczaltoweKonwertera {
  bool pit36l = false;
  bool pit16a = false;
  bool pit19a = false;
  bool pit28b = false;
  bool pit28a = false;

  // Lists the raised flags in a fixed order, one line each, and gives an empty string when none is
  // raised. pOsoba has to bring its own leading space: " podatnika" yields " - formularz PIT-36L
  // podatnika", and an empty pOsoba yields the form name alone.
  std::string Linie(std::string_view pOsoba) const {
    const std::string osoba(pOsoba);
    std::string text;
    if (pit36l) text = AddLine(text, " - formularz PIT-36L" + osoba);
    if (pit16a) text = AddLine(text, " - formularz PIT-16A" + osoba);
    if (pit19a) text = AddLine(text, " - formularz PIT-19A" + osoba);
    if (pit28b) text = AddLine(text, " - formularz PIT-28/B" + osoba);
    if (pit28a)
      text = AddLine(text, " - formularz PIT-28/A" + osoba +
                               " (inne poz. niż z najmu, podnajmu, dzierżawy, poddzierżawy)");
    return text;
  }
};

// A PIT-28/A holds data in one of the revenues that only a PIT-28 admits
// (rental revenue is not counted).
bool PIT28AZDanymiKonwertera(TPIT28A& pAnnex) {
  // The 85% revenue under art17 is held in two parts below a parent node, so the parent is tested
  // before it is dereferenced. A missing parent puts nullptr in both slots, which the loop below
  // skips. The array size must follow the list: a larger size than entries would only add null
  // slots.
  const std::array<TFormNode*, 15> revenues = {
      pAnnex.PIT28A_PrzychDG30,
      pAnnex.PIT28A_PrzychDG55,
      pAnnex.PIT28A_PrzychDG85,
      pAnnex.PIT28A_PrzychDG100,
      pAnnex.PIT28A_PrzychDG170,
      pAnnex.PIT28A_PrzychDG200,
      pAnnex.PIT28A_PrzychSprzedProdRosliZwierz20,
      pAnnex.PIT28A_Przych20art17,
      pAnnex.PIT28A_Przych30art17,
      pAnnex.PIT28A_Przych55art17,
      pAnnex.PIT28A_Przych85art17 != nullptr
          ? pAnnex.PIT28A_Przych85art17->PIT28A_ppPrzych85art17DGPolska
          : nullptr,
      pAnnex.PIT28A_Przych85art17 != nullptr
          ? pAnnex.PIT28A_Przych85art17->PIT28A_ppPrzych85art17DGZagranica
          : nullptr,
      pAnnex.PIT28A_Przych100art17,
      pAnnex.PIT28A_Przych170art17,
      pAnnex.PIT28A_Przych200art17,
  };
  // One non-empty revenue is enough. A node that is absent counts the same as an empty one.
  for (TFormNode* revenue : revenues)
    if (revenue != nullptr && !revenue->Empty()) return true;
  return false;
}

// Raises the flags of one form of the source.
void ZaznaczFormularzRyczaltowyKonwertera(TFormularz& pForm, TFormularzeRyczaltoweKonwertera& v) {
  // Flags are only raised here and never lowered, so one structure can be passed over many forms
  // and ends up with the union of what they hold.
  const std::string_view klasa = pForm.ClassName();
  if (klasa == "TPIT36L") v.pit36l = true;
  if (klasa == "TPIT16A") v.pit16a = true;
  if (klasa == "TPIT19A") v.pit19a = true;
  // A PIT-28 is no obstacle by itself; only its annexes below can raise a flag.
  if (!pForm.Is<TPIT28>()) return;
  auto& pit28 = static_cast<TPIT28&>(pForm);
  // A PIT-28/B counts by its mere presence, unlike a PIT-28/A, which must hold data in one of the
  // listed revenues.
  if (pit28.PIT28_Vaxo28B != nullptr && pit28.PIT28_Vaxo28B->GetCountWithoutCalcInvok() > 0)
    v.pit28b = true;
  if (pit28.PIT28_Vaxo28A == nullptr) return;
  for (int i = 0; i < pit28.PIT28_Vaxo28A->GetCountWithoutCalcInvok(); ++i) {
    TFormularz* annex = pit28.PIT28_Vaxo28A->GetItem(i);
    if (annex != nullptr && annex->Is<TPIT28A>() &&
        PIT28AZDanymiKonwertera(static_cast<TPIT28A&>(*annex)))
      v.pit28a = true;
  }
}

// The spouse's annexes a return of one person cannot take.
constexpr std::array<std::string_view, 11> kZalacznikiParMalzonkaKonwertera = {
    "TPITB",  "TPITZ",     "TPITZG",  "TPITM", "TSPRMT", "TSSER",
    "TPITTP", "TPITTPNew", "TPITMIT", "TOSDP", "TPITDS"};

// Searches the tree below pNode depth first and stops at the first match. It descends only through
// nodes that are not forms, so an annex is judged by its own person and class, and forms nested
// inside an annex are not looked at.
bool MaZalacznikMalzonkaKonwertera(TFormNode& pNode) {
  for (TFormNode* child : pNode.Childs()) {
    if (child->IsForm()) {
      auto* annex = static_cast<TFormularz*>(child);
      // An annex of the taxpayer, or of no stated person, is passed over together with everything
      // under it.
      if (annex->GetKogoForm() != kdMal) continue;
      for (std::string_view klasa : kZalacznikiParMalzonkaKonwertera)
        if (annex->ClassName() == klasa) return true;
      continue;
    }
    if (MaZalacznikMalzonkaKonwertera(*child)) return true;
  }
  return false;
}

// Calls fn for each form standing directly in the set, skipping empty slots. Annexes are not
// visited, so a check that needs them has to walk down from the form it is given.
template <typename Fn>
void DlaFormularzyKonwertera(TZestawFormularzy& pZestaw, Fn&& fn) {
  for (int i = 0; i < pZestaw.GetCountWithoutCalcInvok(); ++i)
    if (TFormularz* form = pZestaw.GetItem(i)) fn(*form);
}

// The leading space belongs to the word, because Linie appends it directly to the form name.
constexpr std::string_view kPodatnika = " podatnika";
constexpr std::string_view kMalzonka = " małżonka";
constexpr std::string_view kFormularzeMalzonka = " - formularze małżonka";

}  // namespace

// Puts two independent findings into one message: the obstacles, wrapped in a sentence by
// ObstaclesText, and after them the note on locked positions, which stays outside that sentence.
// Either may be missing, and with neither the result is empty.
std::string TKonwerterZestawu::CheckConversionTo(
    vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia, bool pAbsolute) {
  const std::string text = ObstaclesTo(pRodzajRozliczenia, pAbsolute);
  // The note is asked for only when the kind really changes between two defined kinds, since
  // finding it may take a whole trial conversion.
  const std::string zablokowane = RodzajZrodla() != vaxo::rrUndefined &&
                                          RodzajZrodla() != pRodzajRozliczenia &&
                                          pRodzajRozliczenia != vaxo::rrUndefined
                                      ? LockedPositionsNote(pRodzajRozliczenia)
                                      : std::string();
  if (text.empty()) return zablokowane;
  const std::string przeszkody = ObstaclesText(text, pRodzajRozliczenia);
  return zablokowane.empty() ? przeszkody : przeszkody + std::string(kCRLF) + zablokowane;
}

// Picks the check by the pair of source and target kind and returns its raw lines, without heading
// or commas. A pair with no branch, such as an individual return into separate ones, adds nothing
// from the switch. pAbsolute matters only for a joint source.
std::string TKonwerterZestawu::ObstaclesTo(vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia,
                                           bool pAbsolute) {
  using vaxo::rrMalzonkowOsobno;
  using vaxo::rrMalzonkowRazem;
  using vaxo::rrOsobySamotnieWychowujacejDziecko;
  using vaxo::rrPodatnika;
  std::string text;
  const vaxo::TDataTransfer_RodzajRozliczenia zrodlo = RodzajZrodla();
  // With no source kind, or with the kind unchanged, there is nothing to convert and so no
  // obstacle.
  if (zrodlo == vaxo::rrUndefined || zrodlo == pRodzajRozliczenia) return text;
  switch (zrodlo) {
    case rrPodatnika:
      if (pRodzajRozliczenia == rrOsobySamotnieWychowujacejDziecko)
        text = CheckIndividualToSingleParent();
      else if (pRodzajRozliczenia == rrMalzonkowRazem)
        text = CheckIndividualToJoint();
      break;
    case rrOsobySamotnieWychowujacejDziecko:
      if (pRodzajRozliczenia == rrMalzonkowRazem) text = CheckSingleParentToJoint();
      break;
    case rrMalzonkowRazem:
      if (pRodzajRozliczenia == rrPodatnika)
        text = CheckJointToIndividual(pAbsolute);
      else if (pRodzajRozliczenia == rrOsobySamotnieWychowujacejDziecko)
        text = CheckJointToSingleParent(pAbsolute);
      break;
    case rrMalzonkowOsobno:
      if (pRodzajRozliczenia == rrPodatnika)
        text = CheckSeparateToIndividual();
      else if (pRodzajRozliczenia == rrOsobySamotnieWychowujacejDziecko)
        text = CheckSeparateToSingleParent();
      else if (pRodzajRozliczenia == rrMalzonkowRazem)
        text = CheckSeparateToJoint();
      break;
    default:
      break;
  }
  // The child-relief status is checked for separate returns whatever the new kind is, so it stands
  // outside the switch.
  if (zrodlo == rrMalzonkowOsobno) {
    const std::string ulga = CheckChildReliefStatus();
    // When ulga is empty and text is not, this leaves a trailing break. ObstaclesText copes with
    // it: " - formularze małżonka" plus a break becomes the same line with a comma and a break,
    // the trim removes the break, and the comma is then dropped.
    text = text.empty() ? ulga : text + std::string(kCRLF) + ulga;
  }
  return text;
}

namespace {

// The fields of a set under the place each stands in, as the same field of
// a set of another settlement kind stands: the person whose data it is and,
// from the set down, each node's class with its count among the siblings
// of its class and person. So the spouse's column of a joint return, column
// 1 of the spouse's own return and the spouse's column of the taxpayer's
// are one place, and so are a common position of the joint return and the
// same position of the taxpayer's.
// With a set given, only the positions it shows count: a figure carried
// into a column the form does not print is no figure of the new return.
struct TMiejscaPolKonwertera {
  // Null means that each position counts, which is how the source set is collected.
  const TPozResolver* Zestaw = nullptr;
  // A multimap, because a path carries a node's class and number but not its person. Two sibling
  // nodes of one class, one for each spouse, both get "#0", and fields below them that name the
  // same person then share a key.
  std::multimap<std::string, TPoleFormularza*> Pola;

  // The set is asked by an identifier made of the field's class, "_id" and the field's ID. No
  // answer means the set shows no such position.
  bool Pozycja(TPoleFormularza& pPole) const {
    if (Zestaw == nullptr) return true;
    const std::string id = std::string(pPole.ClassName()) + "_id" + std::to_string(pPole.ID());
    return Zestaw->FindPoz(id, pemNumber).has_value();
  }

  // Walks the tree and stores fields under the person's number followed by the path. The second
  // child of class X for one person under "/A#0" gets "/A#0/X#1". pZablokowane limits which fields
  // are stored, not where the walk goes.
  void Zbierz(TFormNode& pWezel, const std::string& pSciezka, TKogoDane pOsoba, bool pZablokowane) {
    std::map<std::pair<std::string, TKogoDane>, int> ile;
    for (TFormNode* child : pWezel.Childs()) {
      const TKogoDane wlasna = KogoDaneWezla(child);
      // A node that names no person takes that of its nearest ancestor that does.
      const TKogoDane osoba = wlasna != kdUndef ? wlasna : pOsoba;
      const std::string klasa(child->ClassName());
      // Counted before the lock test, so a sibling that is not stored still uses up its number.
      // Otherwise a field unlocked in one set would shift the places of those after it, and the
      // two sets could not be compared.
      const int nr = ile[{klasa, osoba}]++;
      const std::string sciezka = pSciezka + "/" + klasa + "#" + std::to_string(nr);
      if (child->Is<TPoleFormularza>()) {
        auto* pole = static_cast<TPoleFormularza*>(child);
        if ((!pZablokowane || pole->CalcLockByUser()) && Pozycja(*pole))
          Pola.emplace(std::to_string(static_cast<int>(osoba)) + sciezka, pole);
      }
      Zbierz(*child, sciezka, osoba, pZablokowane);
    }
  }
};

// The form a field belongs to (an annex being a form of its own).
TFormularz* FormularzPolaKonwertera(TFormNode& pPole) {
  for (TFormNode* n = pPole.Parent(); n != nullptr; n = n->Parent())
    if (n->IsForm()) return static_cast<TFormularz*>(n);
  return nullptr;
}

}  // namespace

// The positions the user locked that the conversion cannot carry locked as
// they stand (a joint return's common calculation is the couple's; a part
// the new kind has no place for): found by converting a copy and looking
// for each locked figure, locked, at its place in the copy. The positions
// the user typed over the common calculation of a joint return go to the
// taxpayer's return only.
std::string TKonwerterZestawu::LockedPositionsNote(
    vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia) {
  // With nothing locked the trial conversion is skipped, but the typed positions of a joint return
  // are still looked for further down.
  TMiejscaPolKonwertera zablokowane;
  zablokowane.Zbierz(Zrodlo(), {}, kdUndef, true);

  std::vector<TPoleFormularza*> utracone;
  if (!zablokowane.Pola.empty()) {
    vaxo::IPtr<vaxo::IDataTransferSet> kopia;
    // Only the library's own exception is taken as an answer; any other one leaves this method.
    try {
      TKonwerterZestawu proba(FSourceZestaw);
      kopia = proba.KonwertujDo(pRodzajRozliczenia);
    } catch (const vaxo::Exception&) {
      // A return that cannot be converted carries nothing.
      kopia = nullptr;
    }
    auto* zestawKopii = kopia ? ImplOf<TDataTransferSet>(kopia.get()) : nullptr;
    TMiejscaPolKonwertera wKopii;
    // If there is no copy, wKopii stays empty and each locked position is reported as lost.
    if (zestawKopii != nullptr && zestawKopii->Zestaw() != nullptr) {
      // The filter is set for the copy alone. A locked figure of the source is always looked for,
      // but it is found only where the new return shows it.
      wKopii.Zestaw = zestawKopii;
      wKopii.Zbierz(*zestawKopii->Zestaw(), {}, kdUndef, true);
    }
    for (const auto& [miejsce, pole] : zablokowane.Pola) {
      const auto [od, doo] = wKopii.Pola.equal_range(miejsce);
      const Variant wartosc = pole->AsVariant();
      // A figure survives if any locked field at its place has an equal value. A locked 500 that
      // stands as 700 in the copy is lost, and so is one with no field at its place, since none_of
      // is true for an empty range.
      if (std::none_of(od, doo, [&](const auto& w) { return w.second->AsVariant() == wartosc; }))
        utracone.push_back(pole);
    }
  }

  // The individual and the single-parent kind share the last wording, as both end in one
  // taxpayer's return.
  const std::string cel = pRodzajRozliczenia == vaxo::rrMalzonkowOsobno  ? "do zeznań małżonków"
                          : pRodzajRozliczenia == vaxo::rrMalzonkowRazem ? "do zeznania wspólnego"
                                                                         : "do zeznania podatnika";
  // The opening bracket closed here stands in the two sentences built below, after "poz.".
  const std::string obliczy =
      ") nie zostaną przeniesione " + cel + " - program obliczy je od nowa.";
  // The joint return's own are named by their numbers; any other form's
  // with the form, and the person where each spouse has one.
  std::string wspolne, inne;
  // The positions come in the order of the map's keys, which is text order: the person first, then
  // the path, with "#10" before "#2". They are not sorted by position number.
  for (TPoleFormularza* pole : utracone) {
    TFormularz* form = FormularzPolaKonwertera(*pole);
    // The nearest form decides, so a field in an annex of the joint return goes to the other list
    // and is named with its form.
    const bool wZeznaniuWspolnym =
        RodzajZrodla() == vaxo::rrMalzonkowRazem && form != nullptr && form->Is<TPITSkala>();
    std::string& lista = wZeznaniuWspolnym ? wspolne : inne;
    lista += (lista.empty() ? "" : ", ") +
             ExpandPozPlaceholders(&FSourceZestaw, pole->NumerPola(),
                                   wZeznaniuWspolnym ? pemNumber : pemNumberWithForm);
  }
  std::string text;
  if (!wspolne.empty()) text = "Kwoty zablokowane w zeznaniu wspólnym (poz. " + wspolne + obliczy;
  if (!inne.empty()) text = AddLine(text, "Kwoty zablokowane (poz. " + inne + obliczy);

  if (RodzajZrodla() != vaxo::rrMalzonkowRazem) return text;
  TCustomFormularzKogoData* wspolny = Zrodlo().FormularzOsoby("TPITSkala", kdPod);
  if (wspolny == nullptr || !wspolny->Is<TPITSkala>()) return text;
  std::string wpisane;
  // Only the raw numbers are gathered here; their placeholders are expanded once, over the
  // finished sentence.
  for (TPoleFormularza* pole : WpisanePozycjeWspolne(static_cast<TPITSkala&>(*wspolny)))
    wpisane += (wpisane.empty() ? "" : ", ") + pole->NumerPola();
  if (wpisane.empty()) return text;
  return AddLine(text,
                 ExpandPozPlaceholders(&FSourceZestaw,
                                       "Kwoty wpisane w zeznaniu wspólnym (poz. " + wpisane +
                                           ") zostaną przeniesione tylko do zeznania podatnika.",
                                       pemNumber));
}

// Turns the raw lines into a sentence: a heading for the new kind, the lines separated by commas,
// and a full stop. It expects a text that is not empty, as the heading is written regardless.
std::string TKonwerterZestawu::ObstaclesText(
    const std::string& text, vaxo::TDataTransfer_RodzajRozliczenia pRodzajRozliczenia) {
  using vaxo::rrMalzonkowOsobno;
  using vaxo::rrMalzonkowRazem;
  using vaxo::rrOsobySamotnieWychowujacejDziecko;
  using vaxo::rrPodatnika;

  std::string lines;
  // Each line followed by a break gets a comma and the last one does not: "a", break, "b" becomes
  // "a,", break, "b".
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(kCRLF, at);
    if (next == std::string::npos) {
      lines += text.substr(at);
      break;
    }
    lines += text.substr(at, next - at) + "," + std::string(kCRLF);
    at = next + kCRLF.size();
  }
  const auto trim = [](std::string s) {
    // Without the cast, bytes above 0x7F would be negative where char is signed, and parts of
    // Polish letters would be trimmed away as blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t b = 0;
    while (b < s.size() && blank(s[b])) ++b;
    std::size_t e = s.size();
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
  };
  // The trim has to come before the comma test, since a trailing break would hide the comma left
  // in front of it.
  lines = trim(lines);
  if (!lines.empty() && lines.back() == ',') lines.pop_back();
  std::string head = "W rozliczeniu występują dane uniemożliwiające rozliczenie ";
  switch (pRodzajRozliczenia) {
    case rrPodatnika:
      head += "indywidualne:";
      break;
    case rrOsobySamotnieWychowujacejDziecko:
      head += "jako osoba samotnie wychowująca dzieci:";
      break;
    case rrMalzonkowRazem:
      head += "wspólne małżonków:";
      break;
    case rrMalzonkowOsobno:
      head += "osobne małżonków:";
      break;
    default:
      break;
  }
  // Trimming also took the leading space of the first line, so one is put back to align its dash
  // with those of the lines below.
  return head + std::string(kCRLF) + " " + trim(lines) + ".";
}

// One form of the spouse is enough, and the line appears once however many there are.
std::string TKonwerterZestawu::CheckSeparateToIndividual() {
  bool malzonka = false;
  DlaFormularzyKonwertera(Zrodlo(), [&](TFormularz& form) {
    if (form.GetKogoForm() == kdMal) malzonka = true;
  });
  return malzonka ? std::string(kFormularzeMalzonka) : std::string();
}

// Each spouse's flags are kept apart so that the lines can name the person, the taxpayer's first.
// A form whose person is neither of the two raises nothing.
std::string TKonwerterZestawu::CheckSeparateToJoint() {
  TFormularzeRyczaltoweKonwertera podatnik, malzonek;
  DlaFormularzyKonwertera(Zrodlo(), [&](TFormularz& form) {
    if (form.GetKogoForm() == kdPod) ZaznaczFormularzRyczaltowyKonwertera(form, podatnik);
    if (form.GetKogoForm() == kdMal) ZaznaczFormularzRyczaltowyKonwertera(form, malzonek);
  });
  std::string text = podatnik.Linie(kPodatnika);
  const std::string drugie = malzonek.Linie(kMalzonka);
  if (!drugie.empty()) text = AddLine(text, drugie);
  return text;
}

// The spouse's forms are reported twice over: once by a general line for having any, then by name
// for those of the flat-rate kinds.
std::string TKonwerterZestawu::CheckSeparateToSingleParent() {
  TFormularzeRyczaltoweKonwertera podatnik, malzonek;
  bool formularzeMalzonka = false;
  DlaFormularzyKonwertera(Zrodlo(), [&](TFormularz& form) {
    if (form.GetKogoForm() == kdPod) ZaznaczFormularzRyczaltowyKonwertera(form, podatnik);
    if (form.GetKogoForm() == kdMal) {
      ZaznaczFormularzRyczaltowyKonwertera(form, malzonek);
      formularzeMalzonka = true;
    }
  });
  std::string text = podatnik.Linie(kPodatnika);
  if (formularzeMalzonka) text = AddLine(text, kFormularzeMalzonka);
  const std::string drugie = malzonek.Linie(kMalzonka);
  if (!drugie.empty()) text = AddLine(text, drugie);
  return text;
}

// Taxpayer and spouse are pooled here, so a form both of them have gives one line, without a
// person.
std::string TKonwerterZestawu::CheckFlatRateForms() {
  TFormularzeRyczaltoweKonwertera wszystkie;
  DlaFormularzyKonwertera(
      Zrodlo(), [&](TFormularz& form) { ZaznaczFormularzRyczaltowyKonwertera(form, wszystkie); });
  return wszystkie.Linie({});
}

// Without pAbsolute the spouse's data is no obstacle and the result is empty. Otherwise the lines
// run in a fixed order: the spouse's forms, common forms with the spouse's data, then the
// taxpayer's flat-rate forms.
std::string TKonwerterZestawu::CheckSpouseData(bool pAbsolute) {
  if (!pAbsolute) return {};
  bool formularzeMalzonka = false;
  bool wspolneZDanymiMalzonka = false;
  TFormularzeRyczaltoweKonwertera podatnik;
  DlaFormularzyKonwertera(Zrodlo(), [&](TFormularz& form) {
    if (form.GetKogoForm() == kdMal) formularzeMalzonka = true;
    // The spouse's own forms are already covered by the general line, so their flat-rate kinds are
    // not listed.
    if (form.GetKogoForm() != kdPod) return;
    if (form.Is<TPITSkala>()) {
      auto& pit = static_cast<TPITSkala&>(form);
      if (pit.VaxoOZawierajaDaneOsoby(kdMal)) wspolneZDanymiMalzonka = true;
      // A spouse's annex inside the taxpayer's return raises the same flag as a separate form of
      // the spouse, so the two never give two lines.
      if (MaZalacznikMalzonkaKonwertera(pit)) formularzeMalzonka = true;
    }
    ZaznaczFormularzRyczaltowyKonwertera(form, podatnik);
  });
  std::string text;
  if (formularzeMalzonka) text = AddLine(text, kFormularzeMalzonka);
  if (wspolneZDanymiMalzonka) text = AddLine(text, " - formularze wspólne z danymi małżonka");
  const std::string ryczaltowe = podatnik.Linie(kPodatnika);
  if (!ryczaltowe.empty()) text = AddLine(text, ryczaltowe);
  return text;
}

// Gives one line at most, naming the first ticked status found in an annex.
std::string TKonwerterZestawu::CheckChildReliefStatus() {
  std::string line;
  DlaFormularzyKonwertera(Zrodlo(), [&](TFormularz& form) {
    if (!form.Is<TPITSkala>()) return;
    auto& pit = static_cast<TPITSkala&>(form);
    if (pit.VaxoO == nullptr) return;
    for (int i = 0; i < pit.VaxoO->GetCountWithoutCalcInvok(); ++i) {
      TFormularz* annex = pit.VaxoO->GetItem(i);
      if (annex == nullptr || !annex->Is<pito::TPITO>()) continue;
      auto& pito = static_cast<pito::TPITO&>(*annex);
      TFormNode* zaznaczony = nullptr;
      // Column 1 goes before column 2, and in each the single-parent choice before the unmarried
      // one. The null test on zaznaczony keeps the first hit, so later ticks in the same annex are
      // ignored.
      for (const int kolumna : {1, 2}) {
        pito::TPITOPodatnik* osoba = pito.PitPodatnik(kolumna);
        if (osoba == nullptr) continue;
        for (TPFLogiczne* wybor :
             {static_cast<TPFLogiczne*>(osoba->DochodOsSamotnieWychowujacejDziecko()),
              static_cast<TPFLogiczne*>(osoba->DochodOsNiePozostajacejWZwiazku())})
          if (zaznaczony == nullptr && wybor != nullptr && wybor->Value()) zaznaczony = wybor;
      }
      if (zaznaczony != nullptr) {
        // A later return with such an annex takes the line over.
        line = " - zaznaczono poz. " + zaznaczony->Caption();
        // Leaves the annexes of this return only; the walk over the set goes on. An annex with
        // nothing ticked does not stop the search.
        break;
      }
    }
  });
  return line;
}

}  // namespace calc
