// What the spouses' pairs of the return add to their own calculation and
// check: the annex lists that open with the form kind and the settlement
// kind, and the spouse's data typed in a column that is closed.
#include "calc/engine/form/form_lists.h"
#include "calc/engine/set/form_set_queries.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {
namespace {

// The pairs whose second column is reported when the spouse's column is
// closed: the additional information, the income sections, the deductions
// from the tax, the flat-rate taxes, the monthly tables and the signatures.
bool ParaZeSprawdzeniemDanychMalzonka(const TPITSkala* pPIT, const TFormNode* pPara) {
  for (const TFormNode* para :
       std::initializer_list<const TFormNode*>{pPIT->DodatkoweInformacje,
                                               pPIT->DochodyStosunekPracy,
                                               pPIT->DochodyEmerytura,
                                               pPIT->DochodyDG,
                                               pPIT->DochodyDSPR,
                                               pPIT->DochodyDzialOsob,
                                               pPIT->DochodyNajem,
                                               pPIT->DochodyPrawa,
                                               pPIT->DochodyInneZrodla,
                                               pPIT->RazemDochodyMalzonkow,
                                               pPIT->DochodMaloletnichDzieciMalzonkow,
                                               pPIT->OdliczeniaOdPodatkuMalzonkow,
                                               pPIT->KwotaDoZaplatyMalzonkow,
                                               pPIT->ZryczPodDochArt44Ust1bMalzonkow,
                                               pPIT->OdsetkiArt22eUst1Pkt4IUst2Malzonkow,
                                               pPIT->PIT36_NaleznZalArt44Ust1MMalzonkow,
                                               pPIT->NalezneZalArt44Ust1Malzonkow,
                                               pPIT->PIT36_NaleznPodatekArt30gMMalzonkow,
                                               pPIT->PIT36_ZaplaconPodatekArt30gMMalzonkow,
                                               pPIT->PIT36_ZaplaconZalArt44Ust1MMalzonkow,
                                               pPIT->NalezneZalArt44Ust1a1cI7UstawyMalzonkow,
                                               pPIT->PITSkala_PodpisMalzonkow,
                                               pPIT->SSERy})
    if (para != nullptr && para == pPara) return true;
  return false;
}

// The annex lists that exist only on a PIT-36, the spouse's only when the
// spouses file jointly.
bool ParaListPIT36(const TPITSkala* pPIT, const TFormNode* pPara) {
  return pPara == pPIT->VaxoZG || pPara == pPIT->VaxoB || pPara == pPIT->VaxoZ ||
         pPara == pPIT->VaxoM || pPara == pPIT->VaxoOSDP || pPara == pPIT->SPRMTy;
}

}  // namespace

void ParaMalzonkowPoObliczeniu(TFormulKogoData* pPara, TFormNode* pKolumna1, TFormNode* pKolumna2) {
  TPITSkala* pit = PITSkalaWezla(pPara);
  if (pit == nullptr || !ParaListPIT36(pit, pPara)) return;
  TFormSetQueries* zestaw = FormSetOf(pPara);
  if (zestaw == nullptr) return;
  const bool pit36 = pit->JestPIT36();
  pKolumna2->SetEnabled(pit36 && zestaw->_RodzajRozliczenia() == rroMalzonkowRazem);
  pKolumna1->SetEnabled(pit36);
}

void ParaMalzonkowPoSprawdzeniu(TFormulKogoData* pPara, TFormNode* pKolumna2) {
  TPITSkala* pit = PITSkalaWezla(pPara);
  if (pit == nullptr || !ParaZeSprawdzeniemDanychMalzonka(pit, pPara)) return;
  if (!pit->WypelnianiePolMalzonkaDozwolone()) pit->AddMessages(pKolumna2);
}

}  // namespace calc
