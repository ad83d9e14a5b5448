// Build-time tool: writes the e-filing templates (QRDX) of the returns from
// their form descriptions, so that a template names exactly the positions
// the form and the library's map have.
//
// usage: vaxo_qrdxgen <output folder> <list file> [NAME=]<description.form>...
//
// Each description gives <SYMBOL>_<VERSION>.QRDX (or NAME.QRDX where a name
// is given, for a variant of the same form such as PIT36S_26, or another
// edition whose positions the same description numbers); the list
// file names every file written, one a line, for the resource embedder.
//
// A template is the text below, compressed with zlib behind the 11-byte
// marker "zipdeflate:":
//   [Definicja]
//   Symbol=<template symbol>
//   Formularz=<caption>
//   Wersja=<version>
//   [Pozycje]
//   p<field number>=<printed number>;<analytic path>
// The field number is the one the library's items carry as their symbol
// (a sub-position "10a" is 1010).
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "formgen/form_description.h"

namespace fs = std::filesystem;

namespace {

std::string Deflate(const std::string& text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("compress2");
  out.resize(size);
  return out;
}

void AddPosition(std::string& text, const formgen::TFormDescription& form,
                 const std::string& printed, const std::string& item) {
  if (item.empty()) return;
  const int field = formgen::FieldNumberOf(printed);
  if (field == 0) return;
  text +=
      "p" + std::to_string(field) + "=" + printed + ";" + formgen::FullPath(form, item) + "\r\n";
}

// The version a template names: the one behind the last "_" of its name,
// so that a template given its own name for a form of another edition
// (ZAP3_4 from the description of ZAP3_5) names that edition.
std::string VersionOf(const std::string& name, const formgen::TFormDescription& form) {
  const std::size_t at = name.rfind('_');
  return at == std::string::npos || at + 1 == name.size() ? form.Version : name.substr(at + 1);
}

std::string TemplateText(const formgen::TFormDescription& form, const std::string& symbol) {
  std::string text = "[Definicja]\r\nSymbol=" + symbol + "\r\nFormularz=" + form.Caption +
                     "\r\nWersja=" + VersionOf(symbol, form) + "\r\n[Pozycje]\r\n";
  for (const formgen::TStatement& s : form.Body) {
    if (s.Kind != formgen::TStatementKind::Box && s.Kind != formgen::TStatementKind::Hidden)
      continue;
    AddPosition(text, form, s.Field != 0 ? std::to_string(s.Field) : s.Number, s.Item);
    for (const formgen::TSubField& sub : s.Subs) AddPosition(text, form, sub.Name, sub.Item);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: vaxo_qrdxgen <output folder> <list file> [NAME=]<description.form>...\n";
    return 2;
  }
  try {
    const fs::path out = argv[1];
    fs::create_directories(out);
    std::string list;
    for (int i = 3; i < argc; ++i) {
      std::string arg = argv[i];
      std::string name;
      const std::size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        name = arg.substr(0, eq);
        arg = arg.substr(eq + 1);
      }
      const formgen::TFormDescription form = formgen::ReadDescription(arg);
      if (name.empty()) name = form.ResourceStem();
      const fs::path file = out / (name + ".QRDX");
      std::ofstream os(file, std::ios::binary);
      os << "zipdeflate:" << Deflate(TemplateText(form, name));
      if (!os) throw std::runtime_error("cannot write " + file.string());
      list += fs::absolute(file).string() + "\n";
    }
    std::ofstream ls(argv[2], std::ios::binary);
    ls << list;
    if (!ls) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "vaxo_qrdxgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
