#pragma once
// What the modules of the annexes share: an annex is backed by a library
// form that the library form of its main return hands out, so a module
// first learns which kind of return its form hangs on; copies of an annex
// number the link groups of their repeated blocks over all copies; and the
// annexes answer the field events alike.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/modules/forms/form_module.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {

// The kinds of main return an annex may hang on.
enum class TRodzajZeznania { Brak, PIT36, PIT37, PIT36L, PIT38, PIT39, PIT28, PITCFC };

// The kind of the main return whose context is Parent, read from the
// library form behind it; Brak without a parent, without its library form
// or for a return no annex hangs on. A PIT-36/PIT-37 form of the library
// is the one or the other by its own choice, a PIT-36 while undecided.
TRodzajZeznania RodzajZeznania(TPolaFormulVaxoCalc* Parent);

// The link group of one repeated block of an annex copy: the person's
// group, a tag, and the block's running number over all copies of the
// person's annexes, at least two digits ("1_UPR07" for the first child of
// the second PIT/O of the taxpayer).
QString GrupaBlokuZalacznika(const QString& Osoba, const QString& Tag, int NrKopii,
                             int BlokowNaKopie, int NrBloku);

// What a context keeps of the help object it last handed to the window, so
// the pointer a field event answers stays valid until the next help
// request. A form whose family class stands apart mixes it in beside it.
class TPomocPolaZalacznika {
 public:
  virtual ~TPomocPolaZalacznika() = default;
  void* ZachowajPomoc(std::shared_ptr<TRTabPomocyEx> Pomoc);

 private:
  std::shared_ptr<TRTabPomocyEx> FOstatniaPomoc;
};

// The context of an annex form: the library-bound context that keeps its
// last help object.
class TPolaFormulZalacznik : public TPolaFormulVaxoCalc, public TPomocPolaZalacznika {};

// An annex module: the answers every annex gives alike.
class TAnnexModule : public TFormModule {
 public:
  using TFormModule::TFormModule;

  // Event 1: no sub-field editor (1) for a field in an excluded range;
  // event 322: the field's help; nil for every other event.
  void* FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                   TFormulEditManager* EditManager, TFormulField* Field) const override;

 protected:
  // Whether the field gets no sub-field editor; none is excluded by default.
  virtual bool BezEdytoraPodpol(TPolaFormulVaxoCalc& Calc, TFormulField& Field) const;
  // The shown text of an identifier field: the NIP without its dashes,
  // when the field is one of Paths and its text has the shape of a NIP.
  static void IdentyfikatorBezKresek(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                     std::initializer_list<QString> Paths);
};

// The analytic path of an item of a person's identification block in an
// annex: ("PITD", "Podatnik", "Nazwisko.Tekst") gives
// "PITD.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst".
QString SciezkaDanychOsoby(const char* Formularz, const char* Osoba, const char* Pole);

// The position number of an analytic path; 0 for a path the library does
// not serve (a form whose positions it does not map).
std::uint16_t NumerPozycji(const QString& Path);

// The field number of a field, 0 for a symbol that is no number.
std::uint16_t NumerPola(const TFormulField& Field);

}  // namespace app
