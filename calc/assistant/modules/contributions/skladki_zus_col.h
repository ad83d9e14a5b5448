#pragma once
// The module of the social and health contributions: one item for both
// persons, per person one section per form of taxation (scale, linear,
// lump sum) with the contributions and the taxable income and tax due the
// return computes. The item reads its answers back from the returns on
// every update and opens a section only while the person has income of
// that form of taxation or contributions on it.
#include <array>
#include <cstdint>
#include <vector>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/modules/asy_collection.h"
#include "calc/assistant/state/forms_state_check.h"

namespace calc {
class TFormularz;
}

namespace calc::assistant {

class TStateCheck;
enum class THolderKind : std::uint8_t;

// A foreign contribution: the form's messages about the foreign part
// exceeding the contribution are not the user's to act on here.
class TSkladkaZdrowotnaZagraniczna : public TAsyCurrency {
 public:
  bool AcceptFormError(const calc::TError& pError) override;

 protected:
  explicit TSkladkaZdrowotnaZagraniczna(TSysNode* pParent) : TAsyCurrency(pParent, {}) {}
};

// The contributions of one person for one form of taxation.
class TSkladkiZus : public TSubNode {
 public:
  TAsyCurrency* FSpoleczne = nullptr;
  TAsyCurrency* FSpoleczneZagranica = nullptr;
  TAsyCurrency* FZdrowotne = nullptr;
  TAsyCurrency* FZdrowotneZagranica = nullptr;
  TAsyCurrency* FDochodDoOpodatkowania = nullptr;
  TAsyCurrency* FPodatekNalezny = nullptr;

  // The four contributions, in the order of their form fields.
  std::array<TAsyCurrency*, 4> Skladki() const {
    return {FSpoleczne, FSpoleczneZagranica, FZdrowotne, FZdrowotneZagranica};
  }
  std::array<TAsyCurrency*, 6> Odpowiedzi() const {
    return {FSpoleczne,          FSpoleczneZagranica,    FZdrowotne,
            FZdrowotneZagranica, FDochodDoOpodatkowania, FPodatekNalezny};
  }
  void AktywujPola(bool pEnabled);

 protected:
  explicit TSkladkiZus(TSysNode* pParent) : TSubNode(pParent, {}) {}
  void CreateChildren() override;
};

class TSkladkiZusPodatnika : public TKogoNode {
 public:
  TSkladkiZus* FSkala = nullptr;
  TSkladkiZus* FLiniowka = nullptr;
  TSkladkiZus* FRyczalt = nullptr;

  TSkladkiZus* Sekcja(TFormaOpodatkowania pForma) const;
  void AktualizujAktywnoscSekcji(const TStateCheck& pStateCheck);

 protected:
  TSkladkiZusPodatnika(TSysNode* pParent, TKogoDane pKogo) : TKogoNode(pParent, {}, pKogo) {}
  void CreateChildren() override;
};

class TSkladkiZusItem : public TSubNode {
 public:
  TSkladkiZusPodatnika* FPodatnik = nullptr;
  TSkladkiZusPodatnika* FMalzonek = nullptr;

  // Nullptr for a person other than the taxpayer or the spouse.
  TSkladkiZusPodatnika* SkladkiPodatnika(TKogoDane pKogo) const;

  void Update() override;
  using TAsyNode::Update;
  void UpdateForms() override;
  void ClearForms() override;
  vaxo::TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane pKD,
                                                  vaxo::TPITSkalaRodzajPowiazan pValue) override;
  void CheckErrors() override;
  // Refused while income sources or input-form contributions exist.
  void Delete() override;

 protected:
  explicit TSkladkiZusItem(TSysNode* pParent) : TSubNode(pParent, "TSkladkiZusItem") {}
  void CreateChildren() override;

 private:
  void Read(TSkladkiZusPodatnika* pOsoba);
  void Write(TSkladkiZusPodatnika* pOsoba);
  void Clear(TSkladkiZusPodatnika* pOsoba);
  // The scale return that carries the person's columns.
  TFormularz* Skala(TKogoDane pKogo, bool pCreate) const;
  TFormularz* Wlasny(THolderKind pKind, TKogoDane pKogo, bool pCreate) const;
};

class TSkladkiZusCol : public TAsyCollection {
 public:
  static constexpr const char* kCaption = "Składki ZUS";

  // The item; made when there is none (nullptr when refused).
  TSkladkiZusItem* AddItemZus();
  TSkladkiZusItem* ItemZus() const;
  std::int32_t GetItemMax() override { return 1; }
  TItemFactory ItemClass() override;
  // Reads the item back; makes it first when any person has income sources
  // or contributions.
  void Update() override;
  using TAsyNode::Update;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;

 protected:
  explicit TSkladkiZusCol(TSysNode* parent) : TAsyCollection(parent, kCaption) {}
};

// A new collection under parent (the root).
TSkladkiZusCol* NewSkladkiZusCol(TSysNode* parent);

}  // namespace calc::assistant
