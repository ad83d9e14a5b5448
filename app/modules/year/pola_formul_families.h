#pragma once
// The form families of tax year 2018. Each form version's class derives
// from its family, so that a module can ask for the contexts of one kind
// of form (FormulListByClass) whatever the version.
#include <memory>
#include <vector>

#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

class TPolaFormulPITBR : public TPolaFormulVaxoCalc {};
// The families of PIT/O, PIT/D, PIT-2K and the payment orders derive from the annex
// context and stand beside their modules in app/modules/forms/annex/.

// The forms of a return gathered by a module; the collection does not own
// them.
class IFormulCollection {
 public:
  virtual ~IFormulCollection() = default;
  virtual int Count() const = 0;
  virtual void Add(TPolaFormulVaxoCalc* Formul) = 0;
  virtual TPolaFormulVaxoCalc* GetFormulItem(int Index) const = 0;
};

class TFormulCollection : public virtual IFormulCollection {
 public:
  int Count() const override { return static_cast<int>(FList.size()); }
  void Add(TPolaFormulVaxoCalc* Formul) override { FList.push_back(Formul); }
  TPolaFormulVaxoCalc* GetFormulItem(int Index) const override;

 private:
  std::vector<TPolaFormulVaxoCalc*> FList;
};

class TPITBRCollection : public virtual IFormulCollection {
 public:
  virtual TPolaFormulPITBR* GetPITBR(int Index) const = 0;
};

class TPITBRCollection_Impl : public TFormulCollection, public TPITBRCollection {
 public:
  TPolaFormulPITBR* GetPITBR(int Index) const override;
};

// Returns with PIT/BR annexes name theirs.
class TPolaFormulPIT36 : public TPolaFormulVaxoCalc {
 public:
  virtual std::shared_ptr<TPITBRCollection> PITBRCollection() = 0;
};
class TPolaFormulPIT36L : public TPolaFormulVaxoCalc {
 public:
  virtual std::shared_ptr<TPITBRCollection> PITBRCollection() = 0;
};

class TPolaFormulPIT37 : public TPolaFormulVaxoCalc {};
class TPolaFormulPIT16A : public TPolaFormulVaxoCalc {};
class TPolaFormulPIT19A : public TPolaFormulVaxoCalc {};
class TPolaFormulPIT28 : public TPolaFormulVaxoCalc {};
class TPolaFormulPIT28A : public TPolaFormulVaxoCalc {};
class TPolaFormulPIT28B : public TPolaFormulVaxoCalc {};
class TPolaFormulPIT38 : public TPolaFormulVaxoCalc {};
class TPolaFormulPIT39 : public TPolaFormulVaxoCalc {};
class TPolaFormulPITCFC : public TPolaFormulVaxoCalc {};
class TPolaFormulPITDS : public TPolaFormulVaxoCalc {};
class TPolaFormulPITZG : public TPolaFormulVaxoCalc {};
class TPolaFormulPITZ : public TPolaFormulVaxoCalc {};
class TPolaFormulPITB : public TPolaFormulVaxoCalc {};
class TPolaFormulSSER : public TPolaFormulVaxoCalc {};
class TPolaFormulSSEA : public TPolaFormulVaxoCalc {};
class TPolaFormulSERA : public TPolaFormulVaxoCalc {};
class TPolaFormulPITM : public TPolaFormulVaxoCalc {};
class TPolaFormulORDZU : public TPolaFormulVaxoCalc {};
class TPolaFormulUPOA : public TPolaFormulVaxoCalc {};
class TPolaFormulSPRMT : public TPolaFormulVaxoCalc {};
class TPolaFormulPITTP : public TPolaFormulVaxoCalc {};
class TPolaFormulPITMIT : public TPolaFormulVaxoCalc {};
class TPolaFormulZAP3 : public TPolaFormulVaxoCalc {};
class TPolaFormulPITOP : public TPolaFormulVaxoCalc {};

}  // namespace app
