#pragma once
// What every form module is made of. A module holds what is particular to
// one form version on the program's side: the class of its calculation
// contexts, and the calculation, format, information and field-event
// procedures the registry keeps for it. All tax logic stays in the
// calculation library; a module only binds its form to it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "app/modules/bridge/formul_unit_manager.h"

namespace app {

class TPolaFormulVaxoCalc;

// The constant answers by which the registry, the catalogue of forms and
// the document window know a module. Empty texts and zero numbers are not
// answered.
struct TFormModuleIdentity {
  QString ProjectSymbol;   // request 1, the registry key
  QString FileName;        // request 201, only where it differs
  QString DocGroup;        // request 2, the family of versions
  QString ShortCaption;    // request 3
  QString DocCaption;      // request 4
  QString TopicGroup;      // request 9
  QString TopicSubgroup;   // request 13, the folder in the catalogue
  int Aktualnosc = 0;      // request 14, grade within the family
  int DataWaznocciOd = 0;  // request 36, year * 65536 + month * 256 + day
  QString ShortCaption2;   // request 202
};

// The topic group of the forms filed with a tax office.
QString TopicGroupUS();

// The five things a registration routine takes.
struct TFormModuleProcs {
  TObliczeniaProc Obliczenia;
  TFormatowanieProc Formatowanie;
  TInfoProcOld Info;
  TInfoProc FieldEvents;
  TFormulCalcClass CalcClass;
};

// One form module. A module is one object that lives as long as the
// program; its procedures call its virtual members.
class TFormModule {
 public:
  explicit TFormModule(TFormModuleIdentity Identity);
  virtual ~TFormModule();
  TFormModule(const TFormModule&) = delete;
  TFormModule& operator=(const TFormModule&) = delete;

  const TFormModuleIdentity& Identity() const { return FIdentity; }

  // The calculation procedure: the library-bound context runs its
  // calculation. A module with a calculation of its own overrides it.
  virtual void Obliczenia(std::uint16_t NrPola, std::uint16_t NrPolaZmienianego,
                          TPITFormulCalc* PolaFormul) const;
  // The format procedure: may set the shown text of the field through
  // SetWynikTekst; the default leaves every field as it is.
  virtual void Formatowanie(std::uint16_t nrPola, std::uint16_t nrPolaZmienianego,
                            TPITFormulCalc* polaFormul) const;
  // The information procedure. Registry requests come with no context and
  // field 0 and are answered from the identity; the movement order (18) and
  // the sub-field table (24) are built from the context's library form. A
  // module answers more by overriding and falling back on this.
  virtual TInfoAnswer Info(std::uint8_t Nr, TPITFormulCalc* PolaFormul, std::uint16_t NrPola) const;
  // The field-event procedure; the default answers nil to every event.
  virtual void* FieldEvent(int id, QWidget* FormulWindow, TPITFormulCalc* FormulCalc,
                           TFormulEditManager* EditManager, TFormulField* Field) const;
  // Whether the open copies of the form get a context of the module's own
  // class (NewCalc) rather than the plain one.
  virtual bool HasOwnClass() const { return true; }
  // A new calculation context of an open copy of the form.
  virtual std::unique_ptr<TPITFormulCalc> NewCalc() const = 0;
  // Whether the module has a field-event procedure to register.
  virtual bool HasFieldEvents() const { return true; }

  // The keys of the field-order lists that make up the movement order of
  // the context's form, in order; none by default.
  virtual QStringList DoFieldsOrder(TPolaFormulVaxoCalc& Calc) const;

  // The procedures bound to this module, for a registration routine.
  TFormModuleProcs Procs() const;

 protected:
  // The answers of the identity; nil for any other request.
  TInfoAnswer IdentityAnswer(std::uint8_t Nr) const;

 private:
  TFormModuleIdentity FIdentity;
};

// The library-bound context of a form; nil for a plain one.
TPolaFormulVaxoCalc* LibraryBound(TPITFormulCalc* PolaFormul);

}  // namespace app
