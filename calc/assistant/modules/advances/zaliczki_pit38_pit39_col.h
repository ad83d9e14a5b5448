#pragma once
// The modules of the advances of the PIT-38 and the PIT-39: per person the
// twelve monthly amounts of the lump-sum tax of art. 44 ust. 1b.
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/advances/zaliczki_base.h"

namespace calc::assistant {

// The months of one person.
class TZaliczkiArt44Ust1b : public TZaliczki {
 public:
  TMiesiace FPodatekArt44ust1b{};

  void Update() override;
  using TAsyNode::Update;
  void CheckErrors() override;

 protected:
  using TZaliczki::TZaliczki;
  void CreateChildren() override;
};

class TZaliczkiPIT38 : public TZaliczkiArt44Ust1b {
 protected:
  TZaliczkiPIT38(TSysNode* pParent, TKogoDane pKogo)
      : TZaliczkiArt44Ust1b(pParent, "TZaliczkiPIT38", pKogo) {}
};

class TZaliczkiPIT39 : public TZaliczkiArt44Ust1b {
 protected:
  TZaliczkiPIT39(TSysNode* pParent, TKogoDane pKogo)
      : TZaliczkiArt44Ust1b(pParent, "TZaliczkiPIT39", pKogo) {}
};

// The collection of the months of one return kind: where its form keeps
// the table of art. 44 ust. 1b.
class TZaliczkiArt44Ust1bCol : public TZaliczkiCollection {
 public:
  // A new item of the person; nullptr when the root refuses it.
  TZaliczkiArt44Ust1b* Add(TKogoDane kogo) {
    return static_cast<TZaliczkiArt44Ust1b*>(AddFor(kogo));
  }
  using TAsyCollection::Add;

  TItemFactory ItemClass() override;
  TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia pValue) override;
  void Update() override;
  void ClearForms() override;
  void UpdateForms() override;

 protected:
  TZaliczkiArt44Ust1bCol(TSysNode* pParent, std::string pCaption, THolderKind pKind)
      : TZaliczkiCollection(pParent, std::move(pCaption)), FKind(pKind) {}
  // The table of the form; nullptr for a form of another kind.
  virtual TFormNode* Tabela(TFormularz* pForm) const = 0;
  // The month's position of the table.
  virtual TPoleFormularza* Pozycja(TFormNode* pTabela, int pMiesiac) const = 0;

 private:
  TFormNode* TabelaOsoby(TKogoDane pKogo, bool pCreate);

  THolderKind FKind;
};

class TZaliczkiPIT38Col : public TZaliczkiArt44Ust1bCol {
 public:
  static constexpr const char* kCaption = "Zaliczki (PIT-38)";

 protected:
  explicit TZaliczkiPIT38Col(TSysNode* parent)
      : TZaliczkiArt44Ust1bCol(parent, kCaption, THolderKind::PIT38) {}
  TSubNode* NewItem(TKogoDane pKogo) override;
  TFormNode* Tabela(TFormularz* pForm) const override;
  TPoleFormularza* Pozycja(TFormNode* pTabela, int pMiesiac) const override;
};

class TZaliczkiPIT39Col : public TZaliczkiArt44Ust1bCol {
 public:
  static constexpr const char* kCaption = "Zaliczki (PIT-39)";

 protected:
  explicit TZaliczkiPIT39Col(TSysNode* parent)
      : TZaliczkiArt44Ust1bCol(parent, kCaption, THolderKind::PIT39) {}
  TSubNode* NewItem(TKogoDane pKogo) override;
  TFormNode* Tabela(TFormularz* pForm) const override;
  TPoleFormularza* Pozycja(TFormNode* pTabela, int pMiesiac) const override;
};

// New collections under parent (the root).
TZaliczkiPIT38Col* NewZaliczkiPIT38Col(TSysNode* parent);
TZaliczkiPIT39Col* NewZaliczkiPIT39Col(TSysNode* parent);

}  // namespace calc::assistant
