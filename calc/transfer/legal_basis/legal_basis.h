#pragma once
// The legal basis and the help texts of the positions of the forms: the
// provisions a position rests on and the help related to it, as small HTML
// pages. Texts, references from form elements to texts and the conditions of
// the references come from one XML document that the library carries. Under
// its document element:
//   PodstawaPrawna  the legal texts: elements named "Elem…" with the
//                   attributes EaGuid (a braced GUID) and IdUstawy (the act);
//                   the first child's text gives the kind: "PRZYPIS" (a
//                   container of footnotes in its child "Childs"), "TABELA"
//                   (a container whose descendants are texts) or anything
//                   else (a text: a CDATA of HTML and, right after it, an
//                   optional CDATA of the braced GUIDs of its footnotes, one
//                   per line); texts may nest;
//   PlikiPomocy     the help texts, built the same way;
//   ReferPodstawa,  one child per form element ("N" and the element's key),
//   ReferPliki      whose children are references ("N" and the 36 characters
//                   of a text's GUID) with an optional Condition or
//                   DynamicCondition and further references as children.
// The lookups only read; nothing is raised by them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/errors/library_errors.h"
#include "shared/interface.h"
#include "shared/module_export.h"

namespace calc {

// One text of the document.
struct TMyData {
  std::string FGuid;           // EaGuid
  std::string FData;           // the HTML text
  std::string FPrzypisyGuids;  // the GUIDs of its footnotes, one per line
  std::int32_t FGroupId = 0;   // not used by the lookups
  std::string FIdUstawy;       // the act the text belongs to
};

class TPodstawaPrawna {
 public:
  // Reads the document. Throws vaxo::Exception when the text is no
  // well-formed XML document.
  explicit TPodstawaPrawna(std::string_view AXml);
  ~TPodstawaPrawna();
  TPodstawaPrawna(const TPodstawaPrawna&) = delete;
  TPodstawaPrawna& operator=(const TPodstawaPrawna&) = delete;

  // The legal-basis page of a form element, or of the texts pPodstawaId
  // names (braced GUIDs, one per line) when it is not blank; empty when
  // nothing is found. pElemId is an analytic path ("PIT37.PIT36PIT37.X.Kwota",
  // element key "NX"), a braced GUID, or another key; pObject, the
  // data-transfer form of the element, serves the references that depend on
  // the kind of the return (nullptr: such references are not taken).
  std::string GetPodstawaPrawna(std::string_view pElemId, std::string_view pPodstawaId,
                                vaxo::IInterface* pObject) const;
  // The help page, the same way.
  std::string GetPlikiPomocy(std::string_view pElemId, std::string_view pPodstawaId,
                             vaxo::IInterface* pObject) const;

  // The texts read, in document order.
  const std::vector<TMyData>& TekstyPrawne() const;
  const std::vector<TMyData>& TekstyPomocy() const;
  const std::vector<TMyData>& Przypisy() const;

  // How an element id names its references: the key of its node in a
  // reference section, and (for an id with a ".") the form that conditions
  // name.
  static std::string KluczElementu(std::string_view pElemId);
  static std::string FormaElementu(std::string_view pElemId);

 private:
  struct TDane;
  std::unique_ptr<TDane> FDane;
};

// The library's document, read on first use from its resource
// "podstawaprawna". Throws vaxo::Exception, on every call, when the library
// carries no such resource or it cannot be read.
const TPodstawaPrawna& PodstawaPrawnaBiblioteki();

}  // namespace calc

// The legal-basis and help pages as exports of the library file of 2018 (the
// 2017 file has neither the document nor the exports). The page is written by
// the text rule of calc/transfer/errors/library_errors.h; pElemId and pPodstawaId as
// in TPodstawaPrawna, pObject may be nil. The call fails only when the
// library's document cannot be read.

VAXO_EXPORT VaxoResult GetPodstawaPrawna(char* Result, std::size_t Capacity, std::size_t* Length,
                                         const char* pElemId, const char* pPodstawaId,
                                         vaxo::IInterface* pObject) noexcept;
using GetPodstawaPrawnaFunc = VaxoResult (*)(char* Result, std::size_t Capacity,
                                             std::size_t* Length, const char* pElemId,
                                             const char* pPodstawaId, vaxo::IInterface* pObject);
VAXO_EXPORT VaxoResult GetPlikiPomocy(char* Result, std::size_t Capacity, std::size_t* Length,
                                      const char* pElemId, const char* pPodstawaId,
                                      vaxo::IInterface* pObject) noexcept;
using GetPlikiPomocyFunc = VaxoResult (*)(char* Result, std::size_t Capacity, std::size_t* Length,
                                          const char* pElemId, const char* pPodstawaId,
                                          vaxo::IInterface* pObject);
