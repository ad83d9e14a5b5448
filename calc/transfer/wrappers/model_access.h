#pragma once
// What the wrappers need of the return models beyond their fields: the
// model's list of each kind of attachment (to add attachments through the
// model's own adders, and to delete them) and the page option of a US/PW
// payment order. The interface layer knows the models only through these
// registrations, as the set of forms knows them through the registry of
// form kinds; each model's access is registered where the model and its
// wrappers meet (for the life of a registration object). A holding wrapper
// whose model has no registered list of an attachment kind refuses to add
// such attachments with a message naming both.
#include <mutex>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"

namespace calc {

class TFormularz;
class TFormulDataList;
class TPFEnum;

struct TListaZalacznikowModelu {
  // The holding model's class, e.g. "TPITSkala" (its subclasses share it).
  std::string_view KlasaFormularza;
  // The attachment's model class, e.g. "TPITB".
  std::string_view KlasaZalacznika;
  // The model's list of those attachments for the person (kdUndef for a
  // list without person); nullptr when the form has none.
  TFormulDataList* (*Lista)(TFormularz* AFormularz, TKogoDane AKogo);
  // Adds one attachment through the model's adder; nullptr when the model
  // refuses it (the list's LastError tells why).
  TFormularz* (*Dodaj)(TFormularz* AFormularz, TKogoDane AKogo);
};

struct TStronyUSPWModelu {
  // The payment order's model class.
  std::string_view KlasaFormularza;
  // Its page option: the first member is page 1, the second page 2.
  TPFEnum* (*Strony)(TFormularz* AFormularz);
};

class TRejestrDostepuDoModeli {
 public:
  TRejestrDostepuDoModeli() = default;
  TRejestrDostepuDoModeli(const TRejestrDostepuDoModeli&) = delete;
  TRejestrDostepuDoModeli& operator=(const TRejestrDostepuDoModeli&) = delete;

  static TRejestrDostepuDoModeli& Biblioteki();

  // A later registration of the same pair takes the place of an earlier one
  // until it is withdrawn.
  void Rejestruj(const TListaZalacznikowModelu& pLista);
  void Wycofaj(const TListaZalacznikowModelu& pLista);
  void Rejestruj(const TStronyUSPWModelu& pStrony);
  void Wycofaj(const TStronyUSPWModelu& pStrony);

  // Looked up by the form's class and then its ancestors; nullptr when none.
  const TListaZalacznikowModelu* Lista(const TFormularz* AFormularz,
                                       std::string_view AKlasaZalacznika) const;
  const TStronyUSPWModelu* Strony(const TFormularz* AFormularz) const;

 private:
  mutable std::mutex FMutex;
  std::vector<const TListaZalacznikowModelu*> FListy;
  std::vector<const TStronyUSPWModelu*> FStrony;
};

// Registers a model's access for the life of the object.
template <typename T>
class TRejestracjaDostepuDoModelu {
 public:
  explicit TRejestracjaDostepuDoModelu(const T& pDostep) : FDostep(pDostep) {
    TRejestrDostepuDoModeli::Biblioteki().Rejestruj(FDostep);
  }
  ~TRejestracjaDostepuDoModelu() { TRejestrDostepuDoModeli::Biblioteki().Wycofaj(FDostep); }
  TRejestracjaDostepuDoModelu(const TRejestracjaDostepuDoModelu&) = delete;
  TRejestracjaDostepuDoModelu& operator=(const TRejestracjaDostepuDoModelu&) = delete;

 private:
  const T& FDostep;
};

}  // namespace calc
