// What moves between two PIT-36/PIT-37 returns whatever the direction: the
// refund account with the proxy's name, and the additions to tax; and the
// two tests of a person's share of a joint return.
#include <string>
#include <vector>

#include "calc/convert/joint_parts.h"
#include "calc/convert/set_converter.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/fields/sumator.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/set/form_set.h"
#include "shared/string_list.h"

namespace calc {

using namespace konwersja_malzonkow;

namespace {

// The four fields of the refund account.
std::vector<TFormNode*> PolaRachunkuKonwertera(TPITSkala& pPIT) {
  // The order matters: callers compare and copy two such lists index by index. A missing number
  // block leaves nullptr in its two places, so the list keeps its length of four.
  return {
      pPIT.PIT37_PosiadaczRachunku, pPIT.PIT37_KrajSiedzibyBankuOddz,
      pPIT.PIT37_PelnyNumerRach != nullptr ? pPIT.PIT37_PelnyNumerRach->PIT37_NumerIBAN : nullptr,
      pPIT.PIT37_PelnyNumerRach != nullptr ? pPIT.PIT37_PelnyNumerRach->PIT37_KodSWIFT : nullptr};
}

// A missing field, or one of another type, counts as not ticked.
bool ZaznaczonyKonwertera(TFormNode* pPole) {
  return pPole != nullptr && pPole->Is<TPFLogiczne>() && static_cast<TPFLogiczne*>(pPole)->Value();
}

// The rows of an itemised field that the user wrote, as (description,
// value); a plain field that holds a value the user gave is one row without
// description.
std::vector<std::pair<std::string, std::string>> WierszeUzytkownikaKonwertera(TPoleFormularza& p) {
  std::vector<std::pair<std::string, std::string>> wiersze;
  TSumator* sumator = p.Sumator();
  // Once a field has rows, its plain value is not looked at. If all the rows are worked out, the
  // result is empty.
  if (sumator != nullptr && sumator->Count() > 0) {
    for (int i = 0; i < sumator->Count(); ++i) {
      TSumatorItem* item = sumator->GetItem(i);
      if (item != nullptr && !item->Calculated())
        wiersze.emplace_back(item->Description(), item->Value());
    }
    return wiersze;
  }
  // A value the calculation worked out is no row of the user's.
  if (!p.Empty() && p.LastUpdateBy() != lubCalculations)
    wiersze.emplace_back(std::string(), p.AsVariant().AsString());
  return wiersze;
}

bool MaWierszUzytkownikaKonwertera(TPoleFormularza& p) {
  return p.Sumator() != nullptr && p.Sumator()->NotCalculatedExist();
}

// The count is tested as well because a field with no rows at all also has no user row, yet may
// hold a plain value that must not be ignored.
bool TylkoWierszeWyliczoneKonwertera(TPoleFormularza& p) {
  return p.Sumator() != nullptr && p.Sumator()->Count() > 0 && !p.Sumator()->NotCalculatedExist();
}

}  // namespace

// Works in two stages. The proxy's name is settled at once from the source, while the account and
// the name are written by a step queued in FPoWczytaniu, which sees the ticks and account fields
// the target has after loading.
void TKonwerterZestawu::CopyRefundAccount(TPITSkala& pSource, TPITSkala& pTarget) {
  // Returns without the refund-account block carry neither the account nor
  // the proxy's name from one return to another: each return keeps the
  // name its own copy gave it.
  if (!ThisYear().RachunekZwrotuIKDR) return;
  const vaxo::TDataTransfer_RodzajRozliczenia zrodlo = RodzajZrodla();
  const vaxo::TDataTransfer_RodzajRozliczenia cel = RodzajCelu();
  const bool zeWspolnegoDoOsobnego =
      zrodlo == vaxo::rrMalzonkowRazem && cel == vaxo::rrMalzonkowOsobno;
  const bool zOsobnegoDoWspolnego =
      zrodlo == vaxo::rrMalzonkowOsobno && cel == vaxo::rrMalzonkowRazem;
  const bool zJednejOsobyDoWspolnego =
      cel == vaxo::rrMalzonkowRazem &&
      (zrodlo == vaxo::rrPodatnika || zrodlo == vaxo::rrOsobySamotnieWychowujacejDziecko);
  // The proxy's name stands on both returns only when they name the same
  // person; otherwise the joint return has none.
  std::string pelnomocnik;
  // When one person's return becomes a joint one, the name is not written and the target keeps
  // what it has.
  bool ustawPelnomocnika = !zJednejOsobyDoWspolnego;
  if (zOsobnegoDoWspolnego) {
    // Both separate returns are taken from the source set, not from pSource, so the name comes out
    // the same whichever of the two is being copied.
    TCustomFormularzKogoData* pod = Zrodlo().FormularzOsoby("TPITSkala", kdPod);
    TCustomFormularzKogoData* mal = Zrodlo().FormularzOsoby("TPITSkala", kdMal);
    const std::string a =
        pod != nullptr && pod->Is<TPITSkala>()
            ? TekstPolaKonwertera(static_cast<TPITSkala*>(pod)->PITSkala_ImieINazwiskoPelnomocnika)
            : std::string();
    const std::string b =
        mal != nullptr && mal->Is<TPITSkala>()
            ? TekstPolaKonwertera(static_cast<TPITSkala*>(mal)->PITSkala_ImieINazwiskoPelnomocnika)
            : std::string();
    // With A on both returns the joint one gets A; with A and B, or with one return missing, the
    // name stays empty and is cleared in the target.
    if (pod != nullptr && mal != nullptr && a == b) pelnomocnik = a;
  } else {
    pelnomocnik = TekstPolaKonwertera(pSource.PITSkala_ImieINazwiskoPelnomocnika);
  }
  TPITSkala* z = &pSource;
  TPITSkala* c = &pTarget;
  FPoWczytaniu.emplace_back([z, c, zeWspolnegoDoOsobnego, zOsobnegoDoWspolnego, pelnomocnik,
                             ustawPelnomocnika] {
    // The account is copied to a PIT-37 target alone; the proxy's name further down is written for
    // either kind of return.
    if (c->JestPIT37()) {
      const auto zglasza = [](TPITSkala* p, bool pPodatnik) -> TFormNode* {
        // A missing block gives nullptr, which ZaznaczonyKonwertera reads as not ticked.
        if (p->PIT37_OsobaZglaszajacaRachunek == nullptr) return nullptr;
        return pPodatnik ? static_cast<TFormNode*>(
                               p->PIT37_OsobaZglaszajacaRachunek->PIT37_PodatnikZglaszajRachunek)
                         : p->PIT37_OsobaZglaszajacaRachunek->PIT37_MalzonekZglaszajRachunek;
      };
      bool kopiuj = true;
      if (zeWspolnegoDoOsobnego) {
        // The spouse's new return depends on the spouse's tick in the joint one, the other return
        // on the taxpayer's. A person who reported no account there takes none along.
        kopiuj = ZaznaczonyKonwertera(zglasza(z, c->GetKogoForm() != kdMal));
      } else if (zOsobnegoDoWspolnego && z->GetKogoForm() == kdMal) {
        // The spouse's account is weighed against what the joint return already holds, so the
        // result depends on the taxpayer's account having been copied before this step runs.
        kopiuj = false;
        if (!ZaznaczonyKonwertera(zglasza(c, true))) {
          // Both ticked is the case that needs comparing. If the spouse's own return has no tick,
          // kopiuj stays false and the joint return is left untouched.
          kopiuj = true;
        } else if (ZaznaczonyKonwertera(zglasza(z, true))) {
          const std::vector<TFormNode*> zPola = PolaRachunkuKonwertera(*z);
          const std::vector<TFormNode*> cPola = PolaRachunkuKonwertera(*c);
          bool puste = true;
          bool rowne = true;
          for (std::size_t i = 0; i < cPola.size(); ++i) {
            puste = puste && TekstPolaKonwertera(cPola[i]).empty();
            rowne = rowne && TekstPolaKonwertera(cPola[i]) == TekstPolaKonwertera(zPola[i]);
          }
          // With all four joint fields blank the spouse's account fills them, and with all four
          // equal the copy changes nothing. If the joint return holds one IBAN and the spouse's
          // another, both flags are false and the joint account stays.
          kopiuj = puste || rowne;
          // The joint return keeps its own account: the spouse no longer
          // reports another one.
          if (!kopiuj)
            if (TFormNode* malzonek = zglasza(c, false);
                malzonek != nullptr && malzonek->Is<TPFLogiczne>())
              static_cast<TPFLogiczne*>(malzonek)->SetValue(false);
        }
      }
      if (kopiuj) {
        pugi::xml_document document;
        const std::vector<TFormNode*> zPola = PolaRachunkuKonwertera(*z);
        const std::vector<TFormNode*> cPola = PolaRachunkuKonwertera(*c);
        for (std::size_t i = 0; i < cPola.size(); ++i) KopiujWartosc(zPola[i], cPola[i], document);
      }
    }
    if (ustawPelnomocnika && c->PITSkala_ImieINazwiskoPelnomocnika != nullptr) {
      // An empty name is written too, so that a name loaded earlier into the target does not
      // remain.
      if (pelnomocnik.empty())
        c->PITSkala_ImieINazwiskoPelnomocnika->SetEmpty(true);
      else
        c->PITSkala_ImieINazwiskoPelnomocnika->SetValue(pelnomocnik);
    }
  });
}

// Ends in one of three ways: nothing to carry, a joined list of rows, or a plain sum. The target's
// own user entries are kept in each of them.
void TKonwerterZestawu::MergeDoliczeniaDoPodatku(TPoleFormularza& pSource,
                                                 TPoleFormularza& pTarget) {
  // Rows that are all worked out are not the user's, so there is nothing of the source's to carry.
  if (pSource.Empty() || TylkoWierszeWyliczoneKonwertera(pSource)) return;
  // A user row on one side is enough. With a plain 100 typed in the target and a source row of 50,
  // the target ends with two rows: 100 without a description, then 50 with its own.
  if (MaWierszUzytkownikaKonwertera(pSource) || MaWierszUzytkownikaKonwertera(pTarget)) {
    // Itemised: the target's rows, then the source's, a plain value
    // becoming a row of its own.
    vaxo::TStringList rows;
    for (TPoleFormularza* pole : {&pTarget, &pSource})
      for (const auto& [opis, wartosc] : WierszeUzytkownikaKonwertera(*pole)) {
        vaxo::TStringList parts;
        parts.Add(opis);
        parts.Add(wartosc);
        parts.Add("0");
        rows.Add(parts.CommaText());
      }
    // This replaces the whole list, which is why the target's rows were gathered along with the
    // source's. Each row is comma text of its own three parts within the outer comma text.
    if (pTarget.Sumator() != nullptr) pTarget.Sumator()->SetValue(rows.CommaText());
    return;
  }
  // A worked-out target counts as 0. A source of 30 and a typed target of 100 give 130, while a
  // target of 100 made up of worked-out rows gives 30.
  const Currency suma =
      AmountAdd(KwotaPolaKonwertera(&pSource),
                TylkoWierszeWyliczoneKonwertera(pTarget) ? 0 : KwotaPolaKonwertera(&pTarget));
  if (pTarget.Is<TPFKwotowe>()) static_cast<TPFKwotowe&>(pTarget).SetValue(suma);
}

// BrakDanychPIT36 is asked first, and the parts below are searched when it finds nothing. The last
// two fields have no column per person, so data in either of them gives true for both persons.
bool TKonwerterZestawu::PersonHasPIT36Data(TPITSkala& pPIT, TKogoDane pKogoDane) {
  const int k = KolumnaWspolnego(pKogoDane);
  if (!pPIT.BrakDanychPIT36(k)) return true;
  const std::vector<TFormNode*> czesci = {
      KolumnaPary(pPIT.DodatkoweInformacje, k),
      KolumnaPary(pPIT.DochodyDG, k),
      KolumnaPary(pPIT.DochodyDSPR, k),
      KolumnaPary(pPIT.DochodyNajem, k),
      KolumnaPary(pPIT.DochodyOdplatZbycInnychRzeczy, k),
      KolumnaPary(pPIT.DzialNierejestrArt20Ust1baPakietMalzonkow, k),
      KolumnaPary(pPIT.DochodMaloletnichDzieciMalzonkow, k),
      KolumnaPary(pPIT.VaxoOSDP, k),
      pPIT.PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku,
      pPIT.PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds,
  };
  // Parts missing from the return stand in the list as nullptr and are skipped.
  for (TFormNode* czesc : czesci)
    if (czesc != nullptr && !czesc->BrakDanychUzytkownika()) return true;
  return false;
}

// Looks at the income, deduction and relief parts in the person's column, then at the personal
// lists. It does not call PersonHasPIT36Data, so a caller that needs both answers has to ask both.
bool TKonwerterZestawu::PersonHasData(TPITSkala& pPIT, TKogoDane pKogoDane) {
  const int k = KolumnaWspolnego(pKogoDane);
  std::vector<TFormNode*> czesci = {
      KolumnaPary(pPIT.PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy, k),
      KolumnaPary(pPIT.DochodyStosunekPracy, k),
      KolumnaPary(pPIT.DochodyEmerytura, k),
      KolumnaPary(pPIT.DochodyDzialOsob, k),
      KolumnaPary(pPIT.DochodyPrawa, k),
      KolumnaPary(pPIT.DochodyInneZrodla, k),
      KolumnaPary(pPIT.OdliczeniaOdDochoduStratMalzonkow, k),
      KolumnaPary(pPIT.OdliczeniaOdDochoduMalzonkow, k),
      KolumnaPary(pPIT.OdliczeniaOdPodatkuMalzonkow, k),
  };
  // The block is read through to reach its column, so its presence is tested before the part is
  // added.
  if (pPIT.DodatkowyZwrotZTytuluUlgiNaDzieci != nullptr)
    czesci.push_back(KolumnaPary(
        pPIT.DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow,
        k));
  for (TFormNode* czesc : czesci)
    if (czesc != nullptr && !czesc->BrakDanychUzytkownika()) return true;
  for (const TListaOsobowa& lista : ListyOsoboweZeznania()) {
    TFormulDataListKogoData* l = lista.lista(pPIT, k);
    // One annex in a list is enough, whatever it contains: a blank annex also counts as data of
    // the person.
    if (l != nullptr && l->GetCountWithoutCalcInvok() > 0) return true;
  }
  return false;
}

}  // namespace calc
