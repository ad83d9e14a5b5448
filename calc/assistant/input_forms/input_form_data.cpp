// The data tests of the input forms.
#include "calc/assistant/input_forms/input_form_data.h"

#include <initializer_list>

#include "calc/engine/form/forms.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"

namespace calc::assistant {
namespace {

// A position the form holds a value in.
bool InputFieldFilled(TFormNode* node) { return node != nullptr && !node->Empty(); }
// A section some position of which holds a value.
bool InputSectionFilled(TFormNode* node) { return node != nullptr && !node->DeepEmpty(); }

// Stops at the first filled position. The list turns members of different node classes into plain
// TFormNode pointers, and a null entry is passed over as empty, so callers may list optional
// positions unchecked.
bool AnyInputFieldFilled(std::initializer_list<TFormNode*> nodes) {
  for (TFormNode* node : nodes)
    if (InputFieldFilled(node)) return true;
  return false;
}

// Same scan for nodes with positions beneath them: DeepEmpty looks below the node, where the field
// test asks only Empty of the node itself. Put a new node in the list that fits its shape.
bool AnyInputSectionFilled(std::initializer_list<TFormNode*> nodes) {
  for (TFormNode* node : nodes)
    if (InputSectionFilled(node)) return true;
  return false;
}

// Goes from whole sections to single positions and returns at the first hit. The three blocks that
// follow are read position by position, so a value in one of their positions not listed here does
// not make the form count as filled.
bool PIT11HasData(TPIT11& f) {
  if (AnyInputSectionFilled(
          {f.SP, f.NalSpoldzielnia, f.EmeryturaRentaZagr, f.NalAreszt, f.SwZFunduszow}))
    return true;
  // The section pointer may be null, and its members can only be read after this check; a missing
  // section leaves the decision to the later ones.
  if (f.DzialOs != nullptr) {
    pit11::TDzialOs& d = *f.DzialOs;
    if (AnyInputFieldFilled({d.Przychod, d.PrzychodDzialOsKraj, d.KosztyUzyskaniaPrzychodu,
                             d.KosztyDzialOsKraj, d.KosztyFaktyczneDzialOsKraj,
                             d.IloscStosPrawDzialOsKraj, d.RodzajStosKosztDzialOsKraj,
                             d.ZaliczkaPobranaPrzezPlatnika}))
      return true;
  }
  if (f.CzynSpol != nullptr) {
    pit11::TCzynSpol& c = *f.CzynSpol;
    if (AnyInputFieldFilled({c.RodzajCzynnSpol, c.Przychod, c.PrzychodCzynnSpolKraj,
                             c.KosztyUzyskaniaPrzychodu, c.KosztyCzynnSpolKraj,
                             c.KosztyFaktyczneCzynnSpolKraj, c.IloscStosPrawCzynnSpolKraj,
                             c.RodzajStosKosztCzynnSpolKraj, c.ZaliczkaPobranaPrzezPlatnika}))
      return true;
  }
  if (f.PrAutor != nullptr) {
    pit11::TPrAutor& a = *f.PrAutor;
    if (AnyInputFieldFilled({a.PrzychodPrAutor, a.PrzychodPrAutorKraj,
                             a.PrzychodZKoszt50ProcPrAutor, a.PrzychodZKoszt50ProcPrAutorKraj,
                             a.Koszty50ProcPrAutor, a.Koszty50ProcPrAutorKraj,
                             a.KosztyFaktPrAutorKraj, a.WierszPrzychodKosztyZKosztamiFaktPrAutor,
                             a.ZaliczkaPrAutor}))
      return true;
  }
  // Reached only when nothing above was filled, so this decides the result. Contributions alone
  // are enough: a form with just SkladkaZUS filled has data.
  return AnyInputSectionFilled({f.UmowaAktywiz, f.InneZrodla}) ||
         AnyInputFieldFilled(
             {f.SkladkaZUS, f.SkladkaZdrowotna, f.ZagrSkladkaZUS, f.ZagrSkladkaZdrowotna});
}

// Walks the monthly entries and is satisfied by one amount in one month. Null entries are skipped,
// and a form without entries has no data.
bool PITRHasData(TPITR& f) {
  for (pitr::TInforKwWyplMiesiacami* miesiac : f.InforKwWyplMiesiacami)
    if (miesiac != nullptr &&
        AnyInputFieldFilled({miesiac->KwWyplaconaKraj, miesiac->KwWolnaArt21Ust1Pkt16LitBKraj,
                             miesiac->KwWolnaArt21Ust1Pkt17Kraj, miesiac->KwPoOdliczKwWolnychKraj}))
      return true;
  return false;
}

bool PIT40A11AHasData(TPIT40A11A& f) {
  return AnyInputFieldFilled({f.PrzychodEmerytKraj, f.ZaliczkaEmerytKraj,
                              f.PrzychodZasilekPieniezny, f.ZaliczkaZasilekPieniezny,
                              f.ZwrotPotracenieArt34Ust10Ust10b, f.SkladkaZdrowotna,
                              f.ZwrotSkladkaZdrowotna, f.PrzychodZwolArt21Ust1Pkt2Pkt75Pkt100,
                              f.PodstObliczPodatku, f.PodatekNalezny, f.RoznicaPodatekNalAZaliczka,
                              f.RoznicaZaliczkaAPodatekNal, f.ZaliczkaNaPodatekZNadplZapl});
}

// Shared by PIT8CHasData and PIT8CHasDaneKapitalowe, so a section added here changes both answers.
bool PIT8CHasSectionsKapitalowe(TPIT8C& f) {
  return AnyInputSectionFilled({f.PIT8C_ZbyciePapierWartosc, f.PIT8C_PrawaPapierWartosc,
                                f.PIT8C_ZbycieInstrFin, f.PIT8C_ZbycieUdzialowSpolka,
                                f.PIT8C_ObjecieUdzialowSpolka});
}

// Totals count on their own: a form with only the totals filled in and no detailed section still
// shows capital income.
bool PIT8CHasTotalsArt30bUst2(TPIT8C& f) {
  return AnyInputFieldFilled({f.PIT8C_PrzychodRazemArt30bUst2,
                              f.PIT8C_KosztUzyskPrzychRazemArt30bUst2,
                              f.PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2,
                              f.PIT8C_DochodRazemArt30bUst2, f.PIT8C_StrataRazemArt30bUst2});
}

// Broader than PIT8CHasDaneKapitalowe: Art. 19 revenue counts here whether or not it is marked as
// taxed. A form holding only PIT8C_PrzychodZbyciePapierWartoscArt19 has data by this test, yet
// shows no capital income by the other.
bool PIT8CHasData(TPIT8C& f) {
  return InputFieldFilled(f.PIT8C_RazemPrzychodArt20Ust1) ||
         InputSectionFilled(f.PIT8C_Stypendium) || PIT8CHasSectionsKapitalowe(f) ||
         PIT8CHasTotalsArt30bUst2(f) ||
         AnyInputFieldFilled({f.PIT8C_PrzychodZbyciePapierWartoscArt19,
                              f.PIT8C_InformPrzychodPapierWartoscAOpodatk,
                              f.PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19,
                              f.PIT8C_KosztZbyciePapierWartoscArt19});
}

}  // namespace

// The runtime class of the form picks the test. A null form fails every cast and gives false, so
// callers need not check it. A new kind of input form needs its own branch here, otherwise it
// always reads as empty.
bool InputFormHasData(TFormularz* form) {
  if (auto* pit11 = dynamic_cast<TPIT11*>(form)) return PIT11HasData(*pit11);
  if (auto* pitr = dynamic_cast<TPITR*>(form)) return PITRHasData(*pitr);
  if (auto* pit40a = dynamic_cast<TPIT40A11A*>(form)) return PIT40A11AHasData(*pit40a);
  if (auto* pit8c = dynamic_cast<TPIT8C*>(form)) return PIT8CHasData(*pit8c);
  return false;
}

// Accepts null because callers pass the result of a dynamic_cast; the same holds for the two tests
// below.
bool PIT8CHasPrzychodArt20Ust1(TPIT8C* form) {
  return form != nullptr && InputFieldFilled(form->PIT8C_RazemPrzychodArt20Ust1);
}

bool PIT8CHasStypendium(TPIT8C* form) {
  return form != nullptr && InputSectionFilled(form->PIT8C_Stypendium);
}

bool PIT8CHasDaneKapitalowe(TPIT8C* form) {
  if (form == nullptr) return false;
  // The sections and totals need no further condition; only the Art. 19 positions depend on the
  // taxation flags read below.
  if (PIT8CHasSectionsKapitalowe(*form) || PIT8CHasTotalsArt30bUst2(*form)) return true;
  // Art. 19 revenue counts only when it is taxed, in full or in part, and
  // the taxed revenue or its costs are there.
  pit8c::TPIT8C_InformPrzychodPapierWartoscAOpodatk* opodatk =
      form->PIT8C_InformPrzychodPapierWartoscAOpodatk;
  // Either flag is enough, and a missing node or flag counts as not taxed.
  const bool podlega =
      opodatk != nullptr &&
      ((opodatk->PodlegaOpodatkCalosc != nullptr && opodatk->PodlegaOpodatkCalosc->Value()) ||
       (opodatk->PodlegaOpodatkCzesc != nullptr && opodatk->PodlegaOpodatkCzesc->Value()));
  // All three parts must hold. With the revenue filled, the partly-taxed flag set and only the
  // costs entered, the result is true; with the same amounts and neither flag set, it is false.
  return InputFieldFilled(form->PIT8C_PrzychodZbyciePapierWartoscArt19) && podlega &&
         AnyInputFieldFilled({form->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19,
                              form->PIT8C_KosztZbyciePapierWartoscArt19});
}

}  // namespace calc::assistant
