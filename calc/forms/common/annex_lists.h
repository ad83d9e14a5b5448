#pragma once
// Lists of annexes of one kind, as the returns hold them. A list never
// includes its annex's model: it finds the annex class in the library's
// registry of kinds by class name (form_kind_registry.h) and refuses, with
// its LastError, while the library has no model of that annex.
//
// Each list has the typed adder of its annex (AddPITB, AddPITO, ...). The
// shape of an adder: clear LastError; outside a set of forms nothing; a
// settlement kind the list does not allow the annex in: LastError 2
// ("Niedozwolone przy danym rodzaju rozliczenia"); no model of the annex:
// LastError 4; otherwise the annex is made, appended, invalidated and
// answered. A return's own list class adds its rules by overriding the
// adder or ZalacznikDozwolony.
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/set/form_set_queries.h"

namespace calc {

// LastError of an adder whose annex has no model in the library.
inline constexpr int kOdmowaBrakModeluZalacznika = 4;

class TListaZalacznikow : public TFormulDataListKogoData {
  VAXO_NODE_CLASS(TListaZalacznikow, TFormulDataListKogoData)

 public:
  using TFormulDataListKogoData::TFormulDataListKogoData;

  // The class name of the annex the list holds and its printed symbol (the
  // caption of a new annex).
  virtual std::string_view NazwaKlasyZalacznika() const = 0;
  virtual std::string_view SymbolZalacznika() const = 0;
  // The list's own adder, for an annex read back from a saved return: the
  // same refusals hold as for a new one.
  virtual TFormularz* DodajOdtwarzany() = 0;

 protected:
  // The adder's shape (above); nullptr when refused.
  TFormularz* DodajZalacznik();
  // The settlement kind allows the annex in this list.
  virtual bool ZalacznikDozwolony(TEnumRodzajRozliczenia) { return true; }
};

#define VAXO_LISTA_ZALACZNIKOW(Name, Adder, Klasa, Symbol)                   \
  class Name : public TListaZalacznikow {                                    \
    VAXO_NODE_CLASS(Name, TListaZalacznikow)                                 \
   public:                                                                   \
    using TListaZalacznikow::TListaZalacznikow;                              \
    virtual TFormularz* Adder() { return DodajZalacznik(); }                 \
    TFormularz* DodajOdtwarzany() override { return Adder(); }               \
    std::string_view NazwaKlasyZalacznika() const override { return Klasa; } \
    std::string_view SymbolZalacznika() const override { return Symbol; }    \
  };

VAXO_LISTA_ZALACZNIKOW(TVaxoB, AddPITB, "TPITB", "PIT/B")
VAXO_LISTA_ZALACZNIKOW(TVaxoZ, AddPITZ, "TPITZ", "PIT/Z")
VAXO_LISTA_ZALACZNIKOW(TVaxoZG, AddPITZG, "TPITZG", "PIT/ZG")
VAXO_LISTA_ZALACZNIKOW(TVaxoD, AddPITD, "TPITD", "PIT/D")
VAXO_LISTA_ZALACZNIKOW(TVaxo2K, AddPIT2K, "TPIT2K", "PIT-2K")
VAXO_LISTA_ZALACZNIKOW(TVaxoM, AddPITM, "TPITM", "PIT/M")
VAXO_LISTA_ZALACZNIKOW(TVaxoDS, AddPITDS, "TPITDS", "PIT/DS")
VAXO_LISTA_ZALACZNIKOW(TVaxoBR, AddPITBR, "TPITBR", "PIT/BR")
VAXO_LISTA_ZALACZNIKOW(TVaxoTPNew, AddPITTPNew, "TPITTPNew", "PIT/TP")
VAXO_LISTA_ZALACZNIKOW(TVaxoMIT, AddPITMIT, "TPITMIT", "PIT/MIT")
VAXO_LISTA_ZALACZNIKOW(TVaxoOSDP, AddOSDP, "TOSDP", "OSDP")
VAXO_LISTA_ZALACZNIKOW(TSPRMTy, AddSPRMT, "TSPRMT", "SPR/MT")
VAXO_LISTA_ZALACZNIKOW(TSSERy, AddSSER, "TSSER", "SSE-R")
VAXO_LISTA_ZALACZNIKOW(TUSPWy, AddUSPW, "TUSPW", "US/PW")
#undef VAXO_LISTA_ZALACZNIKOW

// The old PIT/TP report of a return: one at most; a second one is refused
// without a message (a PIT-36's list says why, see its own list).
class TVaxoTP : public TListaZalacznikow {
  VAXO_NODE_CLASS(TVaxoTP, TListaZalacznikow)

 public:
  using TListaZalacznikow::TListaZalacznikow;
  virtual TFormularz* AddPITTP() {
    if (Count() == 0) return DodajZalacznik();
    SetLastError(0, {});
    return nullptr;
  }
  TFormularz* DodajOdtwarzany() override { return AddPITTP(); }
  std::string_view NazwaKlasyZalacznika() const override { return "TPITTP"; }
  std::string_view SymbolZalacznika() const override { return "PIT/TP"; }
};

// The ORD-ZU of a return: one at most; a second one is refused without a
// message.
class TORDZUy : public TListaZalacznikow {
  VAXO_NODE_CLASS(TORDZUy, TListaZalacznikow)

 public:
  using TListaZalacznikow::TListaZalacznikow;
  virtual TFormularz* AddORDZU() {
    if (Count() == 0) return DodajZalacznik();
    SetLastError(0, {});
    return nullptr;
  }
  TFormularz* DodajOdtwarzany() override { return AddORDZU(); }
  std::string_view NazwaKlasyZalacznika() const override { return "TORDZU"; }
  std::string_view SymbolZalacznika() const override { return "ORD-ZU"; }
};

// The PIT/O annexes of a return. Their numbers follow their places, so
// removing one makes the whole set be calculated again.
class TVaxoO : public TListaZalacznikow {
  VAXO_NODE_CLASS(TVaxoO, TListaZalacznikow)

 public:
  using TListaZalacznikow::TListaZalacznikow;
  virtual TFormularz* AddPITO() { return DodajZalacznik(); }
  bool RemoveItem(int Index) override;
  TFormularz* DodajOdtwarzany() override { return AddPITO(); }
  std::string_view NazwaKlasyZalacznika() const override { return "TPITO"; }
  std::string_view SymbolZalacznika() const override { return "PIT/O"; }
};

class TCustomFormularzKogoData;

// Rebuilds the annexes saved under pNode, the element pForm is built from,
// in the order they were saved, each in the list that holds its class
// (lists a form lacks are nullptr). An annex no list takes, or that its
// list refuses, is skipped, and the rest of the form loads.
void OdtworzZalaczniki(TCustomFormularzKogoData& pForm, pugi::xml_node pNode,
                       std::initializer_list<TListaZalacznikow*> pListy);

}  // namespace calc
