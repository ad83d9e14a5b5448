// The return models of the library, as the set of forms creates them by
// kind, and the annex models its returns' lists reach by class name. Each
// model adds one line here once it is complete, for example
//   pRejestr.Rejestruj(FormularzKogoDataClass<TPIT11>());
//   pRejestr.RejestrujZalacznik(TPITO::StaticClass());
// Classes that only carry what the set reads of a later model are not
// registered: the set refuses their kinds until their models are complete.
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/ordzu/ordzu.h"
#include "calc/forms/osdp/osdp.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pit39/pit39.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitbr/pitbr.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/forms/pitds/pitds.h"
#include "calc/forms/pitm/pitm.h"
#include "calc/forms/pitmit/pitmit.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/pitz/pitz.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/forms/sprmt/sprmt.h"
#include "calc/forms/sse/sser.h"
#include "calc/forms/uspw/uspw.h"

namespace calc {

// Defined by the models of the returns no other model reads through their
// own classes (calc/forms/pitcfc, calc/forms/pit16a19a, calc/forms/pitop,
// calc/forms/zap3, calc/forms/nip7), whose layers the set's does not include.
void RejestrujPITCFC(TRejestrRodzajowFormularzy& pRejestr);
void RejestrujDeklaracjeSkladki(TRejestrRodzajowFormularzy& pRejestr);
void RejestrujPITTP(TRejestrRodzajowFormularzy& pRejestr);
void RejestrujPITOP(TRejestrRodzajowFormularzy& pRejestr);
void RejestrujZAP3(TRejestrRodzajowFormularzy& pRejestr);
void RejestrujNIP7(TRejestrRodzajowFormularzy& pRejestr);

void RejestrujModeleFormularzy(TRejestrRodzajowFormularzy& pRejestr) {
  // The information returns the user copies from the payers' forms.
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT11>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT8C>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT40A11A>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPITR>());
  // The annual returns.
  pRejestr.Rejestruj(FormularzKogoDataClass<TPITSkala>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT28>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT36L>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT38>());
  pRejestr.Rejestruj(FormularzKogoDataClass<TPIT39>());
  RejestrujPITCFC(pRejestr);
  RejestrujDeklaracjeSkladki(pRejestr);
  RejestrujPITTP(pRejestr);
  // The statement of the 1 % without a return.
  RejestrujPITOP(pRejestr);
  // The update of a person's identification data.
  RejestrujZAP3(pRejestr);
  // The identification and update notification of a person.
  RejestrujNIP7(pRejestr);
  // The statement on tax documentation, which the returns' lists of
  // statements find here as well.
  pRejestr.Rejestruj(FormularzKogoDataClass<TOSDP>());
  // The annexes, which the returns' lists reach by class name.
  pRejestr.RejestrujZalacznik(pito::TPITO::StaticClass());
  pRejestr.RejestrujZalacznik(TPITD::StaticClass());
  pRejestr.RejestrujZalacznik(TPITB::StaticClass());
  pRejestr.RejestrujZalacznik(TPITZ::StaticClass());
  pRejestr.RejestrujZalacznik(TPITZG::StaticClass());
  pRejestr.RejestrujZalacznik(TPITM::StaticClass());
  pRejestr.RejestrujZalacznik(TPIT2K::StaticClass());
  pRejestr.RejestrujZalacznik(TUSPW::StaticClass());
  pRejestr.RejestrujZalacznik(TPITMIT::StaticClass());
  pRejestr.RejestrujZalacznik(sprmt::TSPRMT::StaticClass());
  pRejestr.RejestrujZalacznik(TORDZU::StaticClass());
  pRejestr.RejestrujZalacznik(TPITDS::StaticClass());
  pRejestr.RejestrujZalacznik(TPITBR::StaticClass());
  pRejestr.RejestrujZalacznik(TPIT28A::StaticClass());
  pRejestr.RejestrujZalacznik(TPIT28B::StaticClass());
  // The SSE-R, which holds its SSE/A and SSE-R/A annexes itself.
  pRejestr.RejestrujZalacznik(TSSER::StaticClass());
}

}  // namespace calc
