// Build-time tool: writes the form resources of every description given,
// so that the form project, the print definition, the field-order list
// and the sub-field editors of a form version cannot disagree.
//
// usage: vaxo_formgen <output folder> <list file> <description.form>...
//
// Each form version gives <SYMBOL>_<VERSION>.PXDEF and .PLEXO2 (and the
// same with "_M" for a spouse's variant), its field-order list FO<GUID>,
// one FMX<MD5> per box with sub-fields and <SYMBOL>_<VERSION>_PODPOLA, the
// list of those sub-fields; the list file names every file written, one a
// line, for the resource embedder.
#include <filesystem>
#include <iostream>
#include <set>

#include "form_description.h"
#include "form_layout.h"
#include "form_writers.h"
#include "shared/file_replace.h"

namespace fs = std::filesystem;

namespace {

// The date the projects carry: the date of this set of form versions.
constexpr const char* kProjectDate = "2019-01-02";

void Write(const fs::path& file, const std::string& bytes) {
  if (!vaxo::ReplaceFileContents(file.string(), {bytes}).Ok())
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: vaxo_formgen <output folder> <list file> <description.form>...\n";
    return 2;
  }
  try {
    const fs::path out = argv[1];
    fs::create_directories(out);
    std::string list;
    std::set<std::string> names;
    auto emit = [&](const std::string& name, const std::string& bytes) {
      std::string upper;
      for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (!names.insert(upper).second) throw std::runtime_error("two resources named " + name);
      const fs::path file = out / name;
      Write(file, bytes);
      list += fs::absolute(file).string() + "\n";
    };
    for (int i = 3; i < argc; ++i) {
      const formgen::TFormDescription form = formgen::ReadDescription(argv[i]);
      const formgen::TFormLayout layout = formgen::LayOut(form);
      for (const formgen::TNamedResource& fo : formgen::SectionFieldOrders(form))
        emit(fo.Name, fo.Data);
      for (const formgen::TVariant& v : formgen::Variants(form)) {
        emit(v.Symbol + ".PXDEF", formgen::ProjectImage(form, layout, v, kProjectDate));
        emit(v.Symbol + ".PLEXO2", formgen::PrintDefinition(form, layout, v));
        const formgen::TNamedResource fo = formgen::FieldOrder(form, v);
        emit(fo.Name, fo.Data);
        for (const formgen::TNamedResource& fmx : formgen::SubFieldEditors(form, v))
          emit(fmx.Name, fmx.Data);
        if (const auto subs = formgen::SubFieldList(form, v)) emit(subs->Name, subs->Data);
      }
    }
    Write(argv[2], list);
  } catch (const std::exception& e) {
    std::cerr << "vaxo_formgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
