#pragma once
// The resource kinds written from one description and its layout.
#include <optional>
#include <string>
#include <vector>

#include "form_description.h"
#include "form_layout.h"

namespace formgen {

// The variant of a form: the taxpayer's, or the spouse's ("_M").
struct TVariant {
  std::string Symbol;  // "PIT37_25" or "PIT37_25_M"
  bool Spouse = false;
};

std::vector<TVariant> Variants(const TFormDescription& form);

// The form definition text, lines without their ends (UTF-8).
std::vector<std::string> QrdLines(const TFormDescription& form, const TFormLayout& layout,
                                  const TVariant& variant);
// The ".QRD_" block header line of a project.
std::string QrdHeader(const TVariant& variant, const std::string& date);
// The file identifier of a project's container: the project date's digits
// and a checksum of the symbol, fixed so that builds are reproducible.
std::string ProjectFileId(const TVariant& variant, const std::string& date);
// The form project container holding the definition.
std::string ProjectImage(const TFormDescription& form, const TFormLayout& layout,
                         const TVariant& variant, const std::string& date);

// The print definition text (UTF-8 with its byte-order mark).
std::string PrintDefinition(const TFormDescription& form, const TFormLayout& layout,
                            const TVariant& variant);

// A named resource and its bytes.
struct TNamedResource {
  std::string Name;
  std::string Data;
};

// The field-order list: "FO" + the 32 hex digits of the list's GUID, and
// the analytic paths of the form's items in the order of the form.
std::string FieldOrderGuid(const TVariant& variant);
TNamedResource FieldOrder(const TFormDescription& form, const TVariant& variant);

// The field-order lists by section ("order" statements): "FO" + the 32 hex
// digits of each list's key. One set per form version, shared by its
// variants (the spouse's return names the same items). Every position the
// user fills must stand in one of them at least, or the movement would
// never reach it: a description that leaves one out is an error.
std::vector<TNamedResource> SectionFieldOrders(const TFormDescription& form);

// The sub-field editors of the boxes with sub-fields: "FMX" + the MD5 of
// the project symbol followed by the box's analytic path.
std::vector<TNamedResource> SubFieldEditors(const TFormDescription& form, const TVariant& variant);
std::string FmxName(const std::string& symbol, const std::string& analyticPath);

// The sub-fields the editors above type into: "<SYMBOL>_PODPOLA", one field
// number a line, in the order of the form. The project keeps them hidden,
// and a hidden field of a project is read-only: the program makes these
// editable by default field parameters. Empty (no resource) for a form
// without sub-fields.
std::optional<TNamedResource> SubFieldList(const TFormDescription& form, const TVariant& variant);

}  // namespace formgen
