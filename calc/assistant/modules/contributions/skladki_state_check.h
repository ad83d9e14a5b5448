#pragma once
// What decides whether the contributions module is needed and which of its
// sections are open: the income modules of the tree that feed a form of
// taxation, the contribution amounts on the returns and the contributions
// on the input forms.
#include "calc/assistant/state/forms_state_check.h"

namespace calc::assistant {

class TAsystentStateCheck_SkladkiZus : public TAsystentStateCheck {
 public:
  using TAsystentStateCheck::TAsystentStateCheck;

  // An income module of the person feeding that form of taxation holds
  // data.
  bool IstniejaObiektyZrodelPrzychodow(TKogoDane pKogo,
                                       TFormaOpodatkowania pFormaOpodatkowania) const;
};

class TStateCheck {
 public:
  explicit TStateCheck(TAsystent* pAsystent);

  bool IstniejaObiektyZrodelPrzychodow(TKogoDane pKogo, TFormaOpodatkowania pForma) const;
  bool IstniejaObiektyZrodelPrzychodowLubKwotySkladek(TKogoDane pKogo,
                                                      TFormaOpodatkowania pForma) const;
  bool IstniejaObiektyZrodelPrzychodowLubKwotySkladekSpolNaFormSkalaLiniaRyczalt(
      TKogoDane pKogo) const;
  bool IstniejaObiektyZrodelPrzychodowNaFormSkalaLiniaRyczalt(TKogoDane pKogo) const;
  // A PIT-11 of the person with contributions, or a PIT-40A/11A with a
  // health contribution.
  bool IstniejaSkladkiNaFormularzachWejsciowych(TKogoDane pKogo) const;

 private:
  TAsystent* FAsystent;
  TFormsStateCheck FFormsSc;
  TAsystentStateCheck_SkladkiZus FAsystSc;
};

}  // namespace calc::assistant
