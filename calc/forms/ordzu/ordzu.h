#pragma once
// TORDZU: the ORD-ZU annex, the justification of a corrected return. It
// names the entities the correction concerns (the taxpayer and, on a joint
// PIT-36/PIT-37, the spouse) by identifier, names, birth date or REGON, and
// holds the text of the justification. Every return that may be corrected
// holds it in its list TORDZUy, which takes one annex at most.
//
// The data of an entity that concerns the return (its own person, or both
// spouses on joint filing) keep in step with the person's identification
// elsewhere in the set; the other spouse's entity stays empty otherwise,
// and what is typed there is reported as needless.
#include <string>

#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/form/whose_data.h"
#include "calc/forms/common/annex_lists.h"

namespace calc {

class TORDZU_Podmiot;

// An entity's datum that keeps in step with the person's identification
// under pKlucz while its entity concerns the return.
template <typename Base>
class TORDZU_PoleOsoby : public Base {
 public:
  using Base::Base;

 protected:
  // The entity the field belongs to.
  TORDZU_Podmiot* Podmiot() const;
  // Switches the field's synchronisation with its entity's relevance and
  // answers the relevance.
  bool UstawSynchronizacje();
};

class TORDZU_NumerID : public TORDZU_PoleOsoby<TPFTekst> {
  VAXO_NODE_CLASS(TORDZU_NumerID, TPFTekst)

 public:
  using TORDZU_PoleOsoby::TORDZU_PoleOsoby;
  void DoCalculate() override;
  void DoCheckErrors() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

class TORDZU_SkreslenieNIP : public TPFLogiczne {
  VAXO_NODE_CLASS(TORDZU_SkreslenieNIP, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

class TORDZU_SkresleniePESEL : public TPFLogiczne {
  VAXO_NODE_CLASS(TORDZU_SkresleniePESEL, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCheckErrors() override;
};

class TORDZU_NazwaPelnaNazwisko : public TORDZU_PoleOsoby<TPFTekst3500> {
  VAXO_NODE_CLASS(TORDZU_NazwaPelnaNazwisko, TPFTekst3500)

 public:
  using TORDZU_PoleOsoby::TORDZU_PoleOsoby;
  void DoCalculate() override;
  void DoCheckErrors() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

class TORDZU_NazwaSkrocPierwszeImie : public TORDZU_PoleOsoby<TPFTekst3500> {
  VAXO_NODE_CLASS(TORDZU_NazwaSkrocPierwszeImie, TPFTekst3500)

 public:
  using TORDZU_PoleOsoby::TORDZU_PoleOsoby;
  void DoCalculate() override;
  void DoCheckErrors() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

class TORDZU_DataUrodzenia : public TORDZU_PoleOsoby<TPFData> {
  VAXO_NODE_CLASS(TORDZU_DataUrodzenia, TPFData)

 public:
  using TORDZU_PoleOsoby::TORDZU_PoleOsoby;
  void DoCalculate() override;
  void DoCheckErrors() override;
  std::string GetContextData() override;
  std::string SynchroTypes() override;
};

class TORDZU_REGON : public TPFTekst3500 {
  VAXO_NODE_CLASS(TORDZU_REGON, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

// One entity.
class TORDZU_Podmiot : public TFormulKogoData {
  VAXO_NODE_CLASS(TORDZU_Podmiot, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  // The entity concerns the return: it is the form's own person, or the
  // spouses file a joint PIT-36/PIT-37.
  bool Istotny() const;

  TORDZU_NumerID* ORDZU_NumerID = nullptr;
  TORDZU_SkreslenieNIP* ORDZU_SkreslenieNIP = nullptr;
  TORDZU_SkresleniePESEL* ORDZU_SkresleniePESEL = nullptr;
  TORDZU_NazwaPelnaNazwisko* ORDZU_NazwaPelnaNazwisko = nullptr;
  TORDZU_NazwaSkrocPierwszeImie* ORDZU_NazwaSkrocPierwszeImie = nullptr;
  TORDZU_DataUrodzenia* ORDZU_DataUrodzenia = nullptr;
  TORDZU_REGON* ORDZU_REGON = nullptr;
};

// The two entities: 1 the form owner's, 2 the other person's.
class TORDZU_Podmioty : public TFormulKogoData {
  VAXO_NODE_CLASS(TORDZU_Podmioty, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  TORDZU_Podmiot* GetPodmiotByIndex(int i) const;
  // The entity of the person; the second when the first is not the person's.
  TORDZU_Podmiot* PodmiotByKogoData(TKogoDane k) const;

 private:
  TORDZU_Podmiot* FPodmiot[2] = {nullptr, nullptr};
};

class TORDZU_UzasadnPrzyczynZlozeniaKorekty : public TPFTekst3500 {
  VAXO_NODE_CLASS(TORDZU_UzasadnPrzyczynZlozeniaKorekty, TPFTekst3500)

 public:
  using TPFTekst3500::TPFTekst3500;
  void DoCheckErrors() override;
};

class TORDZU : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TORDZU, TZalacznikKogoData)

 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override;

  TPFTekst* NrDokumentu = nullptr;
  TORDZU_Podmioty* ORDZU_Podmioty = nullptr;
  TORDZU_UzasadnPrzyczynZlozeniaKorekty* ORDZU_UzasadnPrzyczynZlozeniaKorekty = nullptr;
};

}  // namespace calc
